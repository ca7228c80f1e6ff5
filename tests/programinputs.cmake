# Fails when building the program (what ./run.sh builds) would also build a test, a benchmark
# or one of the sanitizer builds. Run with -DNINJA=... -DBUILD_DIR=... -DTARGET=...
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t inputs ${TARGET}
    OUTPUT_VARIABLE inputs RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja -t inputs ${TARGET} failed")
endif()
string(REGEX MATCHALL "(^|\n)(tests|bench|support)/[^\n]*|[^\n]*kx3_(asan|fuzz)_build[^\n]*" extra "${inputs}")
if(extra)
    list(LENGTH extra count)
    list(SUBLIST extra 0 5 first)
    message(FATAL_ERROR "${TARGET} depends on ${count} test or benchmark inputs, first: ${first}")
endif()
