// SPDX-License-Identifier: MIT
#include <QtTest>

#include <string>

#include "viewer/view_text.h"

namespace {

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

}  // namespace

// The rows of shownText_data are run one at a time through shownText, which compares the whole
// result; the line limit is tested apart because there the result is empty.
class ViewTextTest : public QObject {
    Q_OBJECT

private slots:
    void shownText_data()
    {
        QTest::addColumn<QByteArray>("mapText");
        QTest::addColumn<QString>("shown");
        const std::size_t width = kShownLineLength;
        const auto bytes = [](const std::string& text) { return QByteArray::fromStdString(text); };
        const auto text = [](const std::string& text) { return QString::fromStdString(text); };

        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("mixed endings") << QByteArray("a\r\nb\rc\nd\r\n") << QString("a\nb\nc\nd\n");
        // Only CR directly before LF counts as one ending, so the reverse order leaves a blank
        // line between a and b.
        QTest::newRow("LF then CR is two endings") << QByteArray("a\n\rb") << QString("a\n\nb");
        // Bytes 0x80 and 0xE9 must come out as in Windows-1252. The space after \x80 also ends the
        // escape, which would otherwise take in the c as a hex digit.
        QTest::newRow("8-bit text decoded") << QByteArray("\x80 caf\xE9") << QString::fromUtf8("€ café");
        QTest::newRow("a line as wide as the view stays whole")
            << bytes(Repeat('x', width) + "\r\n") << text(Repeat('x', width) + "\n");
        // 2 * width + 1 characters make two full pieces and a third of one character.
        QTest::newRow("a longer line goes on in pieces")
            << bytes(Repeat('x', 2 * width + 1) + "\r\nend")
            << text(Repeat('x', width) + "\n" + Repeat('x', width) + "\nx\nend");
    }

    void shownText()
    {
        QFETCH(QByteArray, mapText);
        QFETCH(QString, shown);
        const std::optional<QString> text = TextForView(mapText.toStdString());
        // QVERIFY returns on failure, so the dereference below needs no further check.
        QVERIFY(text);
        QCOMPARE(*text, shown);
    }

    void tooManyLines_givesNothing()
    {
        // Lines of the view are counted, so the pieces of a long line count too.
        const std::string lines = Repeat('\n', kMaxShownLines - 1);
        // The empty line after the last ending counts: kMaxShownLines - 1 endings make exactly
        // kMaxShownLines lines, and one more ending, or a last line split in two, exceeds the
        // limit.
        QVERIFY(TextForView(lines));
        QVERIFY(!TextForView(lines + "\n"));
        QVERIFY(TextForView(lines + Repeat('x', kShownLineLength)));
        QVERIFY(!TextForView(lines + Repeat('x', kShownLineLength + 1)));
    }
};

QTEST_APPLESS_MAIN(ViewTextTest)
#include "view_text_test.moc"
