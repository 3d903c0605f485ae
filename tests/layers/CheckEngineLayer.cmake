# Proves that engine code cannot reach the game. Run by CTest:
#   cmake -DCOMPILE_COMMANDS=<build>/compile_commands.json -DENGINE_DIR=<src>/engine
#         -DPROBES=<src>/tests/layers -P CheckEngineLayer.cmake
# 1. Two probe files are compiled with the exact command line of an engine source: the one
#    including an engine header must compile, the one including a game header must fail to
#    find it (and fail for that reason only).
# 2. No engine source may include with ".." (which would get past any include root) or spell
#    a game path.

foreach(var COMPILE_COMMANDS ENGINE_DIR PROBES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckEngineLayer: -D${var}=... is required")
  endif()
endforeach()

# --- the command line an engine source is compiled with
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(engine_command "")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(file STREQUAL "${ENGINE_DIR}/scene/World.cpp")
    string(JSON engine_command GET "${commands}" ${i} command)
    string(JSON engine_directory GET "${commands}" ${i} directory)
    break()
  endif()
endforeach()
if(engine_command STREQUAL "")
  message(FATAL_ERROR "CheckEngineLayer: ${ENGINE_DIR}/scene/World.cpp is not in ${COMPILE_COMMANDS}")
endif()
separate_arguments(args UNIX_COMMAND "${engine_command}")
# Keep the compiler and its flags; drop the output, the compile-only switch and the source.
set(flags "")
set(skip_next FALSE)
foreach(arg IN LISTS args)
  if(skip_next)
    set(skip_next FALSE)
  elseif(arg STREQUAL "-o" OR arg STREQUAL "-MF" OR arg STREQUAL "-MT" OR arg STREQUAL "-MQ")
    set(skip_next TRUE)
  elseif(arg STREQUAL "-c" OR arg STREQUAL "-MD" OR arg STREQUAL "-MMD" OR arg STREQUAL "${ENGINE_DIR}/scene/World.cpp")
  else()
    list(APPEND flags "${arg}")
  endif()
endforeach()

function(compile_probe name out_result out_output)
  execute_process(COMMAND ${flags} -fsyntax-only "${PROBES}/${name}"
                  WORKING_DIRECTORY "${engine_directory}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

compile_probe(engine_includes_engine.cpp result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "CheckEngineLayer: an engine include does not compile as engine code:\n${output}")
endif()

compile_probe(engine_includes_game.cpp result output)
if(result EQUAL 0)
  message(FATAL_ERROR "CheckEngineLayer: engine code can include a game header (engine_includes_game.cpp compiled)")
endif()
if(NOT output MATCHES "game/Core/EventBus/EventBusSystem/EventBus\\.h'?:? (No such file or directory|file not found)")
  message(FATAL_ERROR "CheckEngineLayer: engine_includes_game.cpp failed for another reason than a missing game header:\n${output}")
endif()

# --- includes that would get past the include root
file(GLOB_RECURSE engine_files "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp" "${ENGINE_DIR}/*.inl")
set(bad "")
foreach(file IN LISTS engine_files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*\\.\\./|game/)")
  foreach(line IN LISTS lines)
    list(APPEND bad "${file}: ${line}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" bad)
  message(FATAL_ERROR "CheckEngineLayer: engine includes that reach outside the engine:\n${bad}")
endif()
message(STATUS "CheckEngineLayer: engine code sees only the engine")
