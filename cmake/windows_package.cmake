# SPDX-License-Identifier: MIT
# The Windows packages of a cross-build, made with every build and picked up
# by ./package: the portable zip (one folder, its name the zip's) and the
# per-user installer, built with Debian's wixl from data/windows/quellmir.wxs.
# Both ship what cmake/windows_stage.cmake lays out: quellmir.exe when the
# windows are built, quellmir-cli.exe, the licences and the read-me.
find_program(QUELLMIR_WIXL wixl REQUIRED)

set(QUELLMIR_WINDOWS_PACKAGE_NAME quellmir-${PROJECT_VERSION}-windows-x64)
set(QUELLMIR_WINDOWS_PACKAGES_DIR ${CMAKE_BINARY_DIR}/windows-packages)
set(QUELLMIR_WINDOWS_ZIP ${QUELLMIR_WINDOWS_PACKAGES_DIR}/${QUELLMIR_WINDOWS_PACKAGE_NAME}.zip)
set(QUELLMIR_WINDOWS_MSI ${QUELLMIR_WINDOWS_PACKAGES_DIR}/${QUELLMIR_WINDOWS_PACKAGE_NAME}.msi)

# Every version of Quellmir shares the upgrade code, so a newer one replaces
# an older one; each version has a product code of its own, the same in every
# build of it, so installing a rebuilt package of the installed version does
# not list Quellmir twice.
set(QUELLMIR_MSI_UPGRADE_CODE 3527E182-7953-42E3-B80D-D1BE6A27EE58)
string(UUID QUELLMIR_MSI_PRODUCT_CODE NAMESPACE ${QUELLMIR_MSI_UPGRADE_CODE}
  NAME "quellmir ${PROJECT_VERSION} x64" TYPE SHA1 UPPER)

set(stage_root ${CMAKE_BINARY_DIR}/windows-stage)
set(stage ${stage_root}/${QUELLMIR_WINDOWS_PACKAGE_NAME})
set(licence_list ${stage_root}/licence_files.wxi)
set(data_dir ${PROJECT_SOURCE_DIR}/data/windows)

set(program_targets quellmir-cli)
set(with_windows no)
set(app_argument "")
set(libarchive_argument "")
if(QUELLMIR_WINDOWS_LIBARCHIVE)
  set(libarchive_argument -DLIBARCHIVE=${QUELLMIR_WINDOWS_LIBARCHIVE})
endif()
if(TARGET quellmir)
  set(with_windows yes)
  set(app_argument -DAPP=$<TARGET_FILE:quellmir>)
  list(APPEND program_targets quellmir)
endif()

add_custom_command(OUTPUT ${licence_list}
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DCLI=$<TARGET_FILE:quellmir-cli> ${app_argument} ${libarchive_argument}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DSTRIP=${CMAKE_STRIP}
    -DFILE_LIST=${licence_list} -P ${PROJECT_SOURCE_DIR}/cmake/windows_stage.cmake
  DEPENDS ${program_targets} ${PROJECT_SOURCE_DIR}/cmake/windows_stage.cmake ${PROJECT_SOURCE_DIR}/LICENSE
    ${data_dir}/README.txt.in ${data_dir}/README-qt.txt ${data_dir}/README-no-packs.txt
  COMMENT "Laying out the Windows packages' files"
  VERBATIM)

add_custom_command(OUTPUT ${QUELLMIR_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUELLMIR_WINDOWS_PACKAGES_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUELLMIR_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage_root}
    ${CMAKE_COMMAND} -E tar cf ${QUELLMIR_WINDOWS_ZIP} --format=zip ${QUELLMIR_WINDOWS_PACKAGE_NAME}
  DEPENDS ${licence_list}
  COMMENT "Making ${QUELLMIR_WINDOWS_PACKAGE_NAME}.zip"
  VERBATIM)

add_custom_command(OUTPUT ${QUELLMIR_WINDOWS_MSI}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUELLMIR_WINDOWS_PACKAGES_DIR}
  COMMAND ${QUELLMIR_WIXL} --arch x64 -o ${QUELLMIR_WINDOWS_MSI}
    -D Version=${PROJECT_VERSION} -D LicenceFiles=../licence_files.wxi
    -D ProductCode=${QUELLMIR_MSI_PRODUCT_CODE} -D UpgradeCode=${QUELLMIR_MSI_UPGRADE_CODE}
    -D WithWindows=${with_windows}
    ${data_dir}/quellmir.wxs
  DEPENDS ${licence_list} ${data_dir}/quellmir.wxs ${data_dir}/quellmir.ico
  # wixl finds the files only by paths relative to here or to the .wxs.
  WORKING_DIRECTORY ${stage}
  COMMENT "Making ${QUELLMIR_WINDOWS_PACKAGE_NAME}.msi"
  VERBATIM)

add_custom_target(windows_packages ALL DEPENDS ${QUELLMIR_WINDOWS_ZIP} ${QUELLMIR_WINDOWS_MSI})
