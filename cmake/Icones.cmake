# zbk_icones(<target> <resource name> <prefix> <svg>|<name>|<WxH> ...)
# Renders each SVG to <name>-<W>x<H>.argb and, twice as large, for screens
# with two device pixels a point: pixels ready to draw (src/views/ImageBrute.h),
# compiled into <target> under :/<prefix>/ as they are, uncompressed, so that
# the program neither inflates nor decodes them. An entry may give several
# sizes: <WxH>,<WxH>.
function(zbk_icones cible ressource prefixe)
  set(dossier ${CMAKE_CURRENT_BINARY_DIR}/icones-${ressource})
  if(ZBK_RENDU_ICONES)
    set(outil ${ZBK_RENDU_ICONES})
    set(dependance ${ZBK_RENDU_ICONES})
  else()
    set(outil $<TARGET_FILE:zbk_rendu_icones>)
    set(dependance zbk_rendu_icones)
  endif()
  set(images)
  foreach(entree IN LISTS ARGN)
    string(REPLACE "|" ";" parties "${entree}")
    list(GET parties 0 svg)
    list(GET parties 1 nom)
    list(GET parties 2 tailles)
    string(REPLACE "," ";" tailles "${tailles}")
    set(sorties)
    set(arguments)
    foreach(taille IN LISTS tailles)
      string(REPLACE "x" ";" lh "${taille}")
      list(GET lh 0 l)
      list(GET lh 1 h)
      math(EXPR l2 "${l} * 2")
      math(EXPR h2 "${h} * 2")
      foreach(t IN ITEMS "${l}x${h}" "${l2}x${h2}")
        set(brute ${dossier}/${nom}-${t}.argb)
        if(NOT brute IN_LIST sorties)
          list(APPEND sorties ${brute})
          list(APPEND arguments ${brute} ${t})
        endif()
      endforeach()
    endforeach()
    get_filename_component(sous ${dossier}/${nom} DIRECTORY)
    add_custom_command(
      OUTPUT ${sorties}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${sous}
      # A sanitized or instrumented build of the tool must not fail the build
      # or leave profiles behind.
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
              LLVM_PROFILE_FILE=/dev/null ${outil} ${svg} ${arguments}
      DEPENDS ${svg} ${dependance}
      COMMENT "Rendering ${nom}"
      VERBATIM)
    list(APPEND images ${sorties})
  endforeach()
  qt_add_resources(${cible} ${ressource} PREFIX ${prefixe} BASE ${dossier} FILES ${images}
    OPTIONS --no-compress)
endfunction()

# zbk_icones_windows(<target> <rc template> <svg>...)
# Windows shows a program's icon and its file types' icons from the program's
# own resources: each SVG becomes <name>.ico (16 to 256 pixels), and the
# template, configured with their folder as @ZBK_DOSSIER_ICO@, is compiled
# into <target>.
function(zbk_icones_windows cible modele)
  set(dossier ${CMAKE_CURRENT_BINARY_DIR}/icones-windows)
  set(outil ${ZBK_RENDU_ICONES})
  set(dependance ${ZBK_RENDU_ICONES})
  if(NOT outil)
    set(outil $<TARGET_FILE:zbk_rendu_icones>)
    set(dependance zbk_rendu_icones)
  endif()
  set(icones)
  foreach(svg IN LISTS ARGN)
    get_filename_component(nom ${svg} NAME_WE)
    add_custom_command(
      OUTPUT ${dossier}/${nom}.ico
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
              ${outil} ${svg} ${dossier}/${nom}.ico 16,24,32,48,256
      DEPENDS ${svg} ${dependance}
      COMMENT "Rendering ${nom} to a Windows icon"
      VERBATIM)
    list(APPEND icones ${dossier}/${nom}.ico)
  endforeach()
  set(ZBK_DOSSIER_ICO ${dossier})
  get_filename_component(rc ${modele} NAME_WLE)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${rc})
  configure_file(${modele} ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icones}")
  target_sources(${cible} PRIVATE ${rc} ${icones})
endfunction()
