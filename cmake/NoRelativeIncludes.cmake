# cmake -DROOT=dir -DFOLDERS="a;b" -P NoRelativeIncludes.cmake: fails, naming each, when a C or
# C++ file below ROOT/a, ROOT/b ... has an #include whose path holds "..".
set(found)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.c ${ROOT}/${folder}/*.cpp)
  # Not the project's own code: the faults the layer tests plant on purpose, and the browser
  # tests' npm packages.
  list(FILTER files EXCLUDE REGEX "/fixture/planted/|/node_modules/")
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
    foreach(line ${lines})
      file(RELATIVE_PATH relative ${ROOT} ${file})
      list(APPEND found "${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "An #include climbs out of its folder with \"..\":\n  ${text}")
endif()
