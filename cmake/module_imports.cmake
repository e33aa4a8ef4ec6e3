# Writes the linker's dynamic list of a program that loads the modules: the
# symbols the modules take from the program's own libraries, and no others,
# so that the start reads a small symbol table and no lookup of Qt's
# libraries passes through the program's.
# cmake -DNM=... -DOUTPUT=... -DMODULES=a.so;... -DARCHIVES=a.a;... -P module_imports.cmake
cmake_minimum_required(VERSION 3.25)

function(symbols_of out)
  execute_process(COMMAND ${NM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} ${ARGN} failed")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  set(names)
  foreach(line IN LISTS lines)
    # "[address] TYPE name"; the archive's member headers have no type.
    if(line MATCHES "^[0-9a-f]* *[A-Za-z] ([^ @]+)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

symbols_of(wanted -D --undefined-only ${MODULES})
symbols_of(defined --defined-only --extern-only ${ARCHIVES})
list(REMOVE_DUPLICATES wanted)
set(exports)
foreach(name IN LISTS wanted)
  if(name IN_LIST defined)
    list(APPEND exports ${name})
  endif()
endforeach()
list(SORT exports)
set(body "{\n")
foreach(name IN LISTS exports)
  string(APPEND body "  ${name};\n")
endforeach()
string(APPEND body "};\n")
file(WRITE ${OUTPUT}.new "${body}")
# Unchanged, it keeps its date, so that no program is linked again for it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
