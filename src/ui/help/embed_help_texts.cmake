# Writes a C++ source holding the shipped help texts as byte arrays.
# Run as: cmake -DOUT=file.cpp -DINPUTS="a;b" -P embed_help_texts.cmake
set(body "")
set(table "")
set(index 0)
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME)
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kText${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", {kText${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
  "// Generated from share/help by embed_help_texts.cmake; do not edit.\n"
  "#include \"ui/help/help_texts.h\"\n\n"
  "namespace help {\nnamespace {\n\n${body}\n"
  "struct Entry {\n  std::string_view name;\n  std::string_view text;\n};\n\n"
  "const Entry kEntries[] = {\n${table}};\n\n}  // namespace\n\n"
  "std::string_view shipped_text(std::string_view name) {\n"
  "  for (const Entry& e : kEntries)\n    if (e.name == name) return e.text;\n  return {};\n}\n\n"
  "}  // namespace help\n")
# Only touch the output when it changed, so an unchanged text does not rebuild the library.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.tmp" "${OUT}")
file(REMOVE "${OUT}.tmp")
