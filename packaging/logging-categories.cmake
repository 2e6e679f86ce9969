# Writes the logging categories of the sources to OUTPUT in the .categories form that
# kdebugsettings-style tools read, so that they list every category with its default level.
# Run as a script: cmake -DOUTPUT=FILE -DSOURCE_DIR=DIR -P logging-categories.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp)
list(SORT sources)
set(lines "# Logging categories of VexoCertifier; each prints warnings unless turned up.\n")
foreach(source IN LISTS sources)
  file(STRINGS ${source} declarations REGEX "^Q_LOGGING_CATEGORY\\(")
  foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "^Q_LOGGING_CATEGORY\\(([A-Za-z0-9_]+), *\"([a-z0-9.]+)\"")
      set(identifier ${CMAKE_MATCH_1})
      set(name ${CMAKE_MATCH_2})
      string(REGEX REPLACE "^vexo\\." "" area ${name})
      string(APPEND lines "${name} VexoCertifier (${area}) DEFAULT_SEVERITY [WARNING] IDENTIFIER [${identifier}]\n")
    endif()
  endforeach()
endforeach()
file(WRITE ${OUTPUT}.new "${lines}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
