# Helpers shared by every test folder.
find_package(GTest REQUIRED)
include(GoogleTest)

# navisift_add_gtest(NAME name SOURCES a.cpp b.cpp LIBRARIES lib... [LABELS label...]
#                   [BOTH_LOOKS])
# Builds one GoogleTest executable and registers each of its tests with CTest. With BOTH_LOOKS
# each test is registered twice: as it is, and with the suffix ".pixels" run in the pixel look
# (tests/support/look_for_tests.h).
function(navisift_add_gtest)
    cmake_parse_arguments(ARG "BOTH_LOOKS" "NAME" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${ARG_NAME} PRIVATE
        NAVISIFT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        NAVISIFT_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(labels unit ${ARG_LABELS})
    # Every parameterised test names its cases (tests/support/test_names.h); the
    # values themselves would only clutter the names ctest shows.
    gtest_discover_tests(${ARG_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES LABELS "${labels}")
    if(ARG_BOTH_LOOKS)
        gtest_discover_tests(${ARG_NAME}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            TEST_SUFFIX .pixels
            PROPERTIES LABELS "${labels};looks" ENVIRONMENT NAVISIFT_TEST_LOOK=pixels)
    endif()
endfunction()
