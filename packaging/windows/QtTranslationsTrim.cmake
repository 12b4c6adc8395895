# cmake -DLCONVERT=<lconvert> -DLRELEASE=<lrelease> -DINPUT=<qtbase_xx.qm>
#       -DOUTPUT=<qtbase_xx.qm> -DKEEP=<context,...> -P QtTranslationsTrim.cmake
#
# Qt's translations of qtbase hold every module's texts (printing, SQL,
# networking, ...); the program shows those of a few classes only. Keeps the
# contexts named in KEEP: a third of the size.

cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" KEEP "${KEEP}")

execute_process(COMMAND ${LCONVERT} -i ${INPUT} -o ${OUTPUT}.ts RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lconvert cannot read ${INPUT}")
endif()
file(READ ${OUTPUT}.ts rest)

# A .ts file is a header, then <context> blocks, then </TS>.
string(FIND "${rest}" "<context>" at)
string(SUBSTRING "${rest}" 0 ${at} kept)
string(SUBSTRING "${rest}" ${at} -1 rest)
set(count 0)
while(TRUE)
  string(FIND "${rest}" "<context>" begin)
  if(begin EQUAL -1)
    break()
  endif()
  string(FIND "${rest}" "</context>" end)
  math(EXPR length "${end} + 10 - ${begin}")
  string(SUBSTRING "${rest}" ${begin} ${length} block)
  math(EXPR after "${begin} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(REGEX MATCH "<name>([^<]*)</name>" name "${block}")
  if(CMAKE_MATCH_1 IN_LIST KEEP)
    string(APPEND kept "${block}\n")
    math(EXPR count "${count} + 1")
  endif()
endwhile()
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT} holds none of the contexts kept")
endif()
string(APPEND kept "</TS>\n")
file(WRITE ${OUTPUT}.ts "${kept}")

execute_process(COMMAND ${LRELEASE} -silent ${OUTPUT}.ts -qm ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lrelease cannot compile ${OUTPUT}.ts")
endif()
