# Compiles the shipped help texts (share/help) into the ui library, so that a new home can be
# given them without a share folder at run time. Included from src/ui/CMakeLists.txt once the
# ui target exists.
set(help_texts
  ${PROJECT_SOURCE_DIR}/share/help/Ordyle.HLP
  ${PROJECT_SOURCE_DIR}/share/help/messages.txt)
set(help_texts_cpp ${CMAKE_CURRENT_BINARY_DIR}/help_texts_data.cpp)
add_custom_command(
  OUTPUT ${help_texts_cpp}
  COMMAND ${CMAKE_COMMAND} -DOUT=${help_texts_cpp} "-DINPUTS=${help_texts}"
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_help_texts.cmake
  DEPENDS ${help_texts} ${CMAKE_CURRENT_LIST_DIR}/embed_help_texts.cmake
  COMMENT "Embedding the shipped help texts"
  VERBATIM)
target_sources(ui PRIVATE ${help_texts_cpp})
