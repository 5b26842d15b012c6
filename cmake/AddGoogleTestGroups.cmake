# Run after a test executable links (cmake -P): lists its GoogleTest cases and writes a CTest
# file with one test per group of at most GROUP_SIZE cases of one suite, each run by a filter.
# Starting the executable costs far more than most cases (a sanitizer build maps its shadow
# memory and runs every static registration first), so cases share processes by suite.
# -D EXECUTABLE=<file> -D OUTPUT=<ctest file> -D GROUP_SIZE=<n> -D ENVIRONMENT=<VAR=value>
# -D TIMEOUT=<seconds>
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
    RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 60)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${listed}):\n${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
set(cases "")

# Writes the cases of the suite read so far as groups: the whole suite by its name when it fits
# in one, else "<suite>.part<k>of<n>" with its cases listed.
macro(flush_suite)
    list(LENGTH cases count)
    if(count GREATER 0)
        string(REGEX REPLACE "\\.$" "" name "${suite}")
        math(EXPR groups "(${count} + ${GROUP_SIZE} - 1) / ${GROUP_SIZE}")
        foreach(group RANGE 1 ${groups})
            if(groups EQUAL 1)
                set(test "${name}")
                set(filter "${suite}*")
            else()
                set(test "${name}.part${group}of${groups}")
                math(EXPR first "(${group} - 1) * ${GROUP_SIZE}")
                list(SUBLIST cases ${first} ${GROUP_SIZE} part)
                list(TRANSFORM part PREPEND "${suite}")
                list(JOIN part ":" filter)
            endif()
            string(APPEND script "add_test([==[${test}]==] [==[${EXECUTABLE}]==]"
                " [==[--gtest_filter=${filter}]==])\n"
                "set_tests_properties([==[${test}]==] PROPERTIES"
                " ENVIRONMENT [==[${ENVIRONMENT}]==] TIMEOUT ${TIMEOUT})\n")
        endforeach()
    endif()
    set(cases "")
endmacro()

foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*\\.)")
        set(next_suite "${CMAKE_MATCH_1}")
        flush_suite()
        set(suite "${next_suite}")
    elseif(line MATCHES "^  ([^ ]+)")
        list(APPEND cases "${CMAKE_MATCH_1}")
    endif()
endforeach()
flush_suite()
file(WRITE "${OUTPUT}" "${script}")
