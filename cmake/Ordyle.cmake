# Helpers that keep each layer's CMakeLists to a list of its files.
include(GoogleTest)

# ordyle_library(NAME SOURCES file... DEPS lib...): one static library per layer; a layer links
# only the layers below it.
function(ordyle_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# ordyle_test(NAME SOURCES file... DEPS lib...): a GoogleTest binary whose tests CTest runs one by
# one. Tests find the build's files through ORDYLE_BUILD_DIR and ORDYLE_SOURCE_DIR.
function(ordyle_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} store_engine_under_test GTest::gtest
    GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ORDYLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORDYLE_BUILD_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# ordyle_embed_texts(TARGET lib FUNCTION ns::name HEADER x/y.h INPUTS file...): compiles the text
# files into `lib`, reachable through `std::string_view name(std::string_view file_name)`, which
# HEADER declares in namespace `ns`. A changed text rebuilds the library at the next build.
function(ordyle_embed_texts)
  cmake_parse_arguments(ARG "" "TARGET;FUNCTION;HEADER" "INPUTS" ${ARGN})
  string(REPLACE "::" ";" parts ${ARG_FUNCTION})
  list(GET parts 0 namespace)
  list(GET parts 1 function)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function}_data.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DINPUTS=${ARG_INPUTS}" -DHEADER=${ARG_HEADER}
            -DNAMESPACE=${namespace} -DFUNCTION=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_texts.cmake
    DEPENDS ${ARG_INPUTS} ${PROJECT_SOURCE_DIR}/cmake/embed_texts.cmake
    COMMENT "Embedding the texts of ${ARG_FUNCTION}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${out})
endfunction()
