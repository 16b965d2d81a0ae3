# The viewer's program holds no plan writer: none of the writer's functions
# (whole plans, undo snapshots, the window blocks of a plan file) is among
# its symbols, while the reader is.
#   cmake -DPROGRAM=<przegladarka> -P symbole.cmake
execute_process(COMMAND nm -C ${PROGRAM} OUTPUT_VARIABLE symbole RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
string(REGEX MATCHALL "[^\n]*[ :](ZapiszPlan|ZapiszStan|BajtyPlanu|ZapiszBlokiOkien)\\([^\n]*" zakazane "${symbole}")
if(zakazane)
  string(REPLACE ";" "\n" zakazane "${zakazane}")
  message(FATAL_ERROR "the viewer links the plan writer:\n${zakazane}")
endif()
if(NOT symbole MATCHES "CzytajDanePlanu\\(")
  message(FATAL_ERROR "no reader among the symbols: the check would prove nothing")
endif()
