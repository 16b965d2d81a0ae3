# Builds a copy of the test data in which every damaged CSV fixture is a whole
# folder: the sample faculty with the fixture's files laid over it (an empty
# "<name>.usun" removes <name>), as FolderCsvTestu builds it for a test. Other
# entries are linked to the sources. For the test programs that still read the
# fixture folders by path.
#   cmake -DZRODLO=<tests/data> -DCEL=<folder> -P nakladki.cmake
file(REMOVE_RECURSE ${CEL})
file(MAKE_DIRECTORY ${CEL})
file(GLOB wpisy RELATIVE ${ZRODLO} ${ZRODLO}/*)
foreach(wpis ${wpisy})
  if(wpis MATCHES "^csv-" AND IS_DIRECTORY ${ZRODLO}/${wpis})
    file(COPY ${ZRODLO}/csv/ DESTINATION ${CEL}/${wpis})
    file(GLOB pliki RELATIVE ${ZRODLO}/${wpis} ${ZRODLO}/${wpis}/*)
    foreach(plik ${pliki})
      if(plik MATCHES "\\.usun$")
        string(REGEX REPLACE "\\.usun$" "" usuwany ${plik})
        file(REMOVE ${CEL}/${wpis}/${usuwany})
      else()
        # COPY skips a file of the same time stamp: the damaged one must win
        file(REMOVE ${CEL}/${wpis}/${plik})
        file(COPY ${ZRODLO}/${wpis}/${plik} DESTINATION ${CEL}/${wpis})
      endif()
    endforeach()
  else()
    file(CREATE_LINK ${ZRODLO}/${wpis} ${CEL}/${wpis} SYMBOLIC)
  endif()
endforeach()
