# Installing and packaging: the program, its desktop entry, its icon in the
# hicolor theme, its AppStream metainfo, its manual pages, the copyright file
# and changelog, and a Debian package made by cpack; and the tests that check
# those data files.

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

# The Debian package's maintainer, also its contact; a packager who signs
# a build of their own sets their own name and address here.
set(LUMARRO_MAINTAINER "Equipa Lumarro <sopa-de-letras@lumarro.pt>"
    CACHE STRING "Maintainer of the Debian package: a name and an e-mail address in angle brackets")
if(NOT LUMARRO_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$"
   OR LUMARRO_MAINTAINER MATCHES "@(localhost|[^>]*\\.(localdomain|local|invalid|example))>$")
  message(FATAL_ERROR "LUMARRO_MAINTAINER must read \"Name <user@domain>\" with a real mail domain, "
                      "not \"${LUMARRO_MAINTAINER}\"")
endif()

# Software centres fetch screenshots from the web only, so the metainfo lists
# the README's pictures (docs/*.png) when they are published somewhere.
set(LUMARRO_SCREENSHOT_URL ""
    CACHE STRING "Web address (https) under which docs/*.png are published; empty leaves the screenshots out of the metainfo")
set(LUMARRO_METAINFO_SCREENSHOTS "")
if(LUMARRO_SCREENSHOT_URL)
  if(NOT LUMARRO_SCREENSHOT_URL MATCHES "^https://")
    message(FATAL_ERROR "LUMARRO_SCREENSHOT_URL must be an https address, not \"${LUMARRO_SCREENSHOT_URL}\"")
  endif()
  string(REGEX REPLACE "/+$" "" base "${LUMARRO_SCREENSHOT_URL}")
  string(CONCAT LUMARRO_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window with a generated puzzle</caption>\n"
    "      <caption xml:lang=\"pt\">A janela principal com uma sopa de letras gerada</caption>\n"
    "      <image>${base}/main-window.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The PDF's first page: the board and the word list</caption>\n"
    "      <caption xml:lang=\"pt\">Primeira página do PDF: o tabuleiro e a lista de palavras</caption>\n"
    "      <image>${base}/pdf-page-1.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The PDF's second page: the solution</caption>\n"
    "      <caption xml:lang=\"pt\">Segunda página do PDF: a solução</caption>\n"
    "      <image>${base}/pdf-page-2.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()

# The newest entry of the changelog and the newest release of the metainfo
# must name the version being built.
set(LUMARRO_CHANGELOG "${PROJECT_SOURCE_DIR}/data/debian/changelog")
set(LUMARRO_METAINFO_IN "${PROJECT_SOURCE_DIR}/data/desktop/pt.lumarro.SopaDeLetras.metainfo.xml.in")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${LUMARRO_CHANGELOG}" "${LUMARRO_METAINFO_IN}")
file(STRINGS "${LUMARRO_CHANGELOG}" changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^${LUMARRO_APP_ID} \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog: the newest entry must be version ${PROJECT_VERSION}")
endif()
file(READ "${LUMARRO_METAINFO_IN}" metainfo_in)
if(NOT metainfo_in MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${LUMARRO_METAINFO_IN}: the first release must be version ${PROJECT_VERSION}")
endif()

set(LUMARRO_METAINFO "${CMAKE_BINARY_DIR}/metainfo/pt.lumarro.SopaDeLetras.metainfo.xml")
configure_file("${LUMARRO_METAINFO_IN}" "${LUMARRO_METAINFO}" @ONLY)
install(FILES "${LUMARRO_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Debian wants the changelog and the manual pages compressed with gzip -9,
# without the name and time stamp that would make every build differ.
find_program(LUMARRO_GZIP gzip REQUIRED)
function(lumarro_gzip source output)
  get_filename_component(dir "${output}" DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" plain "${output}")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${plain}"
    COMMAND "${LUMARRO_GZIP}" -9nf "${plain}"
    DEPENDS "${source}"
    VERBATIM)
endfunction()

set(LUMARRO_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/${LUMARRO_APP_ID}")
set(changelog_gz "${CMAKE_BINARY_DIR}/debian/changelog.gz")
lumarro_gzip("${LUMARRO_CHANGELOG}" "${changelog_gz}")
set(LUMARRO_COMPRESSED "${changelog_gz}")
install(FILES "${changelog_gz}" DESTINATION "${LUMARRO_DOCDIR}")

# Every manual page in data/man goes in: data/man/NAME.N is the English page
# (share/man/manN), data/man/LANG/NAME.N its translation (share/man/LANG/manN).
file(GLOB_RECURSE LUMARRO_MAN_PAGES CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data/man"
     "${PROJECT_SOURCE_DIR}/data/man/*.[1-9]")
foreach(page IN LISTS LUMARRO_MAN_PAGES)
  get_filename_component(language "${page}" DIRECTORY)
  string(REGEX REPLACE "^.*\\.([1-9])$" "\\1" section "${page}")
  set(destination "${CMAKE_INSTALL_MANDIR}")
  if(language)
    string(APPEND destination "/${language}")
  endif()
  set(page_gz "${CMAKE_BINARY_DIR}/man/${page}.gz")
  lumarro_gzip("${PROJECT_SOURCE_DIR}/data/man/${page}" "${page_gz}")
  list(APPEND LUMARRO_COMPRESSED "${page_gz}")
  install(FILES "${page_gz}" DESTINATION "${destination}/man${section}")
endforeach()
add_custom_target(lumarro-compressed-docs ALL DEPENDS ${LUMARRO_COMPRESSED})

# The copyright file names the program's licence and every source of the
# word lists with its licence; SOURCES.md tells which file of which package
# fed which list. The licence text itself is /usr/share/common-licenses/GPL-3.
install(FILES "${PROJECT_SOURCE_DIR}/data/debian/copyright" "${PROJECT_SOURCE_DIR}/data/themes/SOURCES.md"
        DESTINATION "${LUMARRO_DOCDIR}")

# bash-completion loads a command's completion from here the first time the
# command is completed.
install(FILES "${PROJECT_SOURCE_DIR}/data/completion/lumarro-gerar"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")

# The installed data files are well formed (the tools come from tools/setup.sh).
find_program(LUMARRO_APPSTREAMCLI appstreamcli)
find_program(LUMARRO_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(LUMARRO_GROFF groff)
if(LUMARRO_APPSTREAMCLI)
  add_test(NAME metainfo_validates
           COMMAND "${LUMARRO_APPSTREAMCLI}" validate --no-net --pedantic "${LUMARRO_METAINFO}")
endif()
if(LUMARRO_DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_validates
           COMMAND "${LUMARRO_DESKTOP_FILE_VALIDATE}" "${PROJECT_SOURCE_DIR}/data/desktop/${LUMARRO_APP_ID}.desktop")
  set_tests_properties(desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
endif()
if(LUMARRO_GROFF)
  foreach(page IN LISTS LUMARRO_MAN_PAGES)
    add_test(NAME "man_page_formats:${page}"
             COMMAND "${LUMARRO_GROFF}" -K utf8 -man -ww -z -rLL=80n "${PROJECT_SOURCE_DIR}/data/man/${page}")
    set_tests_properties("man_page_formats:${page}" PROPERTIES FAIL_REGULAR_EXPRESSION ".")
    # The footer's three fields (source, date, page) stay apart at 80 columns.
    add_test(NAME "man_page_footer:${page}"
             COMMAND sh -c "\"$0\" -K utf8 -man -Tutf8 -P-cbou -rLL=80n \"$1\" | grep . | tail -n 1"
                     "${LUMARRO_GROFF}" "${PROJECT_SOURCE_DIR}/data/man/${page}")
    set_tests_properties("man_page_footer:${page}" PROPERTIES
      PASS_REGULAR_EXPRESSION "^Lumarro Sopa de Letras [0-9.]+  +[^ ]+( [^ ]+)*  +[A-Z-]+\\([1-9]\\)\n?$")
  endforeach()
endif()
find_program(LUMARRO_BASH bash)
if(LUMARRO_BASH AND TARGET lumarro-gerar)
  add_test(NAME bash_completion_completes
           COMMAND "${LUMARRO_BASH}" "${PROJECT_SOURCE_DIR}/tests/check-completion.sh"
                   "${PROJECT_SOURCE_DIR}/data/completion/lumarro-gerar" $<TARGET_FILE:lumarro-gerar>)
endif()

# cpack: a Debian package for Debian 12. The packages of the shared
# libraries (Qt Widgets, Gui with its platform plugins, Svg, cairo) are found
# by dpkg-shlibdeps; the fonts are opened at run time, so they are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${LUMARRO_APP_ID}")
set(CPACK_PACKAGE_VENDOR "Equipa Lumarro")
set(CPACK_PACKAGE_CONTACT "${LUMARRO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMARRO_MAINTAINER}")
# Debian's package descriptions are in English; lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search puzzle generator with PDF output")
# No double quotes: cpack would turn them into list separators.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Lumarro Sopa de Letras makes word-search puzzles (in Portuguese, sopas de\n"
  "letras) for teachers and puzzle makers; its whole interface is in European\n"
  "Portuguese. It takes words from 17 built-in themes of European Portuguese\n"
  "words or from a theme imported from a text file, hides them on boards of\n"
  "10 to 20 columns and rows, and saves each puzzle as a two-page A4 PDF file:\n"
  "the board with its word list, then the solution. Batches of 10 to 100\n"
  "puzzles are made and saved in one run.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool that makes puzzles for teachers to hand out, not a game to play.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's catalogues put its own dialogs (the folder dialog) in Portuguese, as
# the rest of the interface: without them those come up in English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation2, fontconfig, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Fonts that draw, in the PDF, letters the main fonts lack (Greek, Hebrew,
# Cyrillic, Chinese) of imported themes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
