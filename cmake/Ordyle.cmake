# Helpers that keep each layer's CMakeLists to a list of its files.
include(GoogleTest)

# ordyle_library(NAME SOURCES file... DEPS lib...): one static library per layer; a layer links
# only the layers below it.
function(ordyle_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# ordyle_test(NAME SOURCES file... DEPS lib...): a GoogleTest binary whose tests CTest runs one by
# one. Tests find the build's files through ORDYLE_BUILD_DIR and ORDYLE_SOURCE_DIR.
function(ordyle_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ORDYLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORDYLE_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
