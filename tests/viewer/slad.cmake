# Runs the end-to-end test of the viewer under strace and fails when any
# process opened a plan file (*.pln) for writing, or when the trace does not
# show the plan being read at all (then it would prove nothing).
#   cmake -DTEST=<test_viewer> -DSLAD=<trace file> -P slad.cmake
execute_process(
  COMMAND strace -f -e trace=openat -o ${SLAD} ${TEST} --gtest_filter=KoniecDoKonca.*
  RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "the traced test failed (${wynik})")
endif()
file(STRINGS ${SLAD} otwarcia REGEX "\\.pln\"")
set(czytane 0)
foreach(linia IN LISTS otwarcia)
  if(linia MATCHES "O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")
    message(FATAL_ERROR "a plan file opened for writing: ${linia}")
  endif()
  if(linia MATCHES "zamkniety/przyklad\\.pln\".*O_RDONLY")
    set(czytane 1)
  endif()
endforeach()
if(NOT czytane)
  message(FATAL_ERROR "the trace shows no reading of the plan")
endif()
