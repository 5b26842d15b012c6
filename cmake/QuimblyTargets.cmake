# Helpers shared by the layer libraries, the tests and the benchmarks.

# quimbly_layer_library(<target> <folder> [EXCLUDE <subfolder>] [DEPENDS <targets>...])
# Builds every source file under <folder> (but those under EXCLUDE) into one static library:
# one library per layer. A layer without sources yet is an interface library, so the layers
# above can name it.
function(quimbly_layer_library target folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${ARG_EXCLUDE}/")
    endif()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# quimbly_unit_test(<target> <folder> [DEPENDS <targets>...])
# One GoogleTest executable per layer, made of every test source under <folder>.
function(quimbly_unit_test target folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} quimbly_test_support GTest::gmock GTest::gtest
        GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QUIMBLY_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
