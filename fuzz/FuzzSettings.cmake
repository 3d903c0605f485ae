# Settings of a fuzzing build (MARROWBY_FUZZ=ON): every target of the project, libraries
# included, gets libFuzzer's coverage hooks, AddressSanitizer and UBSan, so a fault anywhere
# under a harness stops the run with a stack instead of passing unseen.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "MARROWBY_FUZZ needs clang (libFuzzer comes with it), but the C++ compiler is "
                      "${CMAKE_CXX_COMPILER_ID} (${CMAKE_CXX_COMPILER}). Configure a fresh build directory with "
                      "-DCMAKE_CXX_COMPILER=clang++, or run fuzz/run.sh.")
endif()
if(MARROWBY_SANITIZE)
  message(FATAL_ERROR "MARROWBY_FUZZ brings its own sanitizers: leave MARROWBY_SANITIZE off")
endif()

# -O1 on top of the Debug flags: libFuzzer needs some speed, and the stacks stay readable.
# UBSan findings abort, or the fuzzer would never count them as crashes.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -O1)
add_link_options(-fsanitize=address,undefined)
