// SPDX-License-Identifier: MIT
#include "shared/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// As Qt's own interface for a combo box, its list as its one child, but
// named by its accessible name. Qt's own factory answers for QComboBox
// before any installed one, so this one answers for the subclass.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox& box) : QAccessibleWidget(&box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Box().currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == Box().view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Box().showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Create(const QString& className, QObject* object)
{
    auto* box = qobject_cast<NamedComboBox*>(object);
    if (className != QLatin1String("NamedComboBox") || !box || box->isEditable())
        return nullptr;
    return new NamedComboBoxAccessible(*box);
}

}  // namespace

void NameComboBoxesByTheirAccessibleName()
{
    QAccessible::installFactory(&Create);
}
