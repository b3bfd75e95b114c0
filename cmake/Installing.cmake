# Installing and packaging: the program, its desktop entry, its icon in the
# hicolor theme, its AppStream metainfo, and a Debian package made by cpack.

include(GNUInstallDirs)

set(LUMARRO_APP_ID lumarro-sopa-de-letras)
set(LUMARRO_ICON_SVG "${PROJECT_SOURCE_DIR}/data/art/icon.svg")

# The icon theme's PNGs are drawn from the icon's SVG at build time.
add_executable(lumarro-render-svg "${PROJECT_SOURCE_DIR}/tools/render-svg/main.cpp")
target_link_libraries(lumarro-render-svg PRIVATE Qt6::Gui Qt6::Svg)

set(LUMARRO_ICON_PNGS)
foreach(size 16 32 48 64 128 256)
  set(dir "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
  set(png "${dir}/${LUMARRO_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:lumarro-render-svg> "${LUMARRO_ICON_SVG}" "${png}" ${size}
    DEPENDS lumarro-render-svg "${LUMARRO_ICON_SVG}"
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND LUMARRO_ICON_PNGS "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(lumarro-icons ALL DEPENDS ${LUMARRO_ICON_PNGS})

install(FILES "${LUMARRO_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${LUMARRO_APP_ID}.svg")
install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/${LUMARRO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/pt.lumarro.SopaDeLetras.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The licence, and where the built-in word lists come from.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/data/themes/SOURCES.md"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${LUMARRO_APP_ID}")

# cpack: a Debian package for Debian 12. The packages of the shared
# libraries (Qt Widgets, Gui with its platform plugins, Svg, cairo) are found
# by dpkg-shlibdeps; the fonts are opened at run time, so they are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${LUMARRO_APP_ID}")
set(CPACK_PACKAGE_VENDOR "Equipa Lumarro")
set(CPACK_PACKAGE_CONTACT "Equipa Lumarro <lumarro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gerador de sopas de letras com gravação em PDF")
set(CPACK_PACKAGE_DESCRIPTION
    "Gera sopas de letras a partir de 17 temas incluídos ou de um tema importado e grava-as em PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation2, fontconfig")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
