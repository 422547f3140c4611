# Compiles the shipped documents (share/DOC) into the reports library, so that a new home gets
# them without a share folder at run time, and links the screen layer the viewer draws on.
# Included from src/reports/CMakeLists.txt once the reports target exists. The texts are written
# into a C++ source when CMake configures; changing a document makes the next build configure
# again.
include_guard(GLOBAL)

set(doc_names Ordyle.DOC README PACKING.LST WARRANTY.DOC LICENSE.DOC HISTORY.DOC PRODUCTS.DOC)
set(doc_texts_cpp ${PROJECT_BINARY_DIR}/src/reports/doc_texts_data.cpp)

set(body "")
set(table "")
set(index 0)
foreach(name IN LISTS doc_names)
  set(input ${PROJECT_SOURCE_DIR}/share/DOC/${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kDoc${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", {kDoc${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${doc_texts_cpp}.tmp"
  "// Generated from share/DOC by doc_texts.cmake; do not edit.\n"
  "#include \"reports/doc_texts.h\"\n\n"
  "namespace reports {\nnamespace {\n\n${body}\n"
  "struct Entry {\n  std::string_view name;\n  std::string_view text;\n};\n\n"
  "const Entry kEntries[] = {\n${table}};\n\n}  // namespace\n\n"
  "std::string_view shipped_doc(std::string_view name) {\n"
  "  for (const Entry& e : kEntries)\n    if (e.name == name) return e.text;\n  return {};\n}\n\n"
  "}  // namespace reports\n")
# Only touch the source when it changed, so that configuring again rebuilds nothing.
file(COPY_FILE "${doc_texts_cpp}.tmp" "${doc_texts_cpp}" ONLY_IF_DIFFERENT)
file(REMOVE "${doc_texts_cpp}.tmp")

target_sources(reports PRIVATE ${doc_texts_cpp})
target_link_libraries(reports PUBLIC platform_screen platform_system)
