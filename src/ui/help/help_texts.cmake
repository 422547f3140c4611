# Compiles the shipped help texts (share/help) into the ui library, so that a new home can be
# given them without a share folder at run time. Included from src/ui/CMakeLists.txt once the
# ui target exists.
ordyle_embed_texts(TARGET ui FUNCTION help::shipped_text HEADER ui/help/help_texts.h
  INPUTS ${PROJECT_SOURCE_DIR}/share/help/Ordyle.HLP ${PROJECT_SOURCE_DIR}/share/help/messages.txt)
