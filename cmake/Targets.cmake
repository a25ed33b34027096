# Shared compile settings and the one-library-per-folder helper.
add_library(qb_options INTERFACE)

# The layer check runs on every build, before the libraries compile: an #include that crosses
# the folders against the arrows declared below fails the build, naming the file and the arrow.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(qb_check_layers
  COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/check_layers.py"
          --table "${PROJECT_BINARY_DIR}/layers.json" --src "${PROJECT_SOURCE_DIR}/src"
  COMMENT "Checking the include arrows between folders"
  VERBATIM)
target_compile_options(qb_options INTERFACE -Wall -Wextra -Wpedantic)
if(QB_WARNINGS_AS_ERRORS)
  target_compile_options(qb_options INTERFACE -Werror)
endif()
if(QB_SANITIZE)
  target_compile_options(qb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(qb_options INTERFACE -fsanitize=address,undefined)
endif()
# Only the shared libraries a binary calls into are recorded as needed: libcurl, whose headers
# the platform layer compiles against, is loaded at run time on the first fetch instead.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_link_options(qb_options INTERFACE LINKER:--as-needed)
endif()
target_compile_definitions(qb_options INTERFACE QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                QB_VERSION="${PROJECT_VERSION}")

# qb_folder_library(<target> <folder> [RECURSE] [EXCLUDE <sub-folders...>] DEPS <targets...>)
# Builds every .cpp inside <folder> (and its sub-folders with RECURSE, except the EXCLUDEd ones,
# which are targets of their own) into one static library. A folder with no sources yet becomes
# an interface library, so the dependency graph exists from day one.
#
# These calls are the one list of the allowed arrows between the folders: the qb_ targets in
# DEPS are the only ones whose headers the folder may include. Each call is recorded, and the
# layer check (tools/check_layers.py, run before anything compiles) holds every #include to it.
function(qb_folder_library target folder)
  cmake_parse_arguments(ARG "RECURSE" "" "EXCLUDE;DEPS" ${ARGN})
  set(base "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${base}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${base}/*.cpp")
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${base}/${excluded}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC qb_options ${ARG_DEPS})
    add_dependencies(${target} qb_check_layers)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE qb_options ${ARG_DEPS})
  endif()
  set(layer_deps "")
  set(packages "")
  foreach(dep ${ARG_DEPS})
    if(dep MATCHES "^qb_")
      list(APPEND layer_deps "\"${dep}\"")
    else()
      list(APPEND packages "\"${dep}\"")
    endif()
  endforeach()
  set(excluded_json "")
  foreach(excluded ${ARG_EXCLUDE})
    list(APPEND excluded_json "\"${folder}/${excluded}\"")
  endforeach()
  list(JOIN layer_deps ", " deps_text)
  list(JOIN packages ", " packages_text)
  list(JOIN excluded_json ", " excluded_text)
  if(ARG_RECURSE)
    set(recurse true)
  else()
    set(recurse false)
  endif()
  set_property(GLOBAL APPEND PROPERTY QB_LAYERS
    "\"${target}\": {\"folder\": \"${folder}\", \"recurse\": ${recurse}, \"exclude\": [${excluded_text}], \"deps\": [${deps_text}], \"packages\": [${packages_text}]}")
endfunction()

# Writes the recorded folder libraries as <build>/layers.json for the layer check.
function(qb_write_layer_table)
  get_property(entries GLOBAL PROPERTY QB_LAYERS)
  list(JOIN entries ",\n  " body)
  file(WRITE "${PROJECT_BINARY_DIR}/layers.json" "{\n  ${body}\n}\n")
endfunction()

# Whether a test source runs the whole game in-process: it, or a header of the tests it
# includes (followed down), includes the in-process game (testkit/TestGame.h) or the
# application's own headers.
function(qb_uses_game source out)
  set(${out} FALSE PARENT_SCOPE)
  set(pending "${source}")
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${current}")
    file(STRINGS "${current}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    get_filename_component(directory "${current}" DIRECTORY)
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
      if(header MATCHES "^(testkit/TestGame\\.h|app/)")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(EXISTS "${directory}/${header}")
        list(APPEND pending "${directory}/${header}")
      elseif(EXISTS "${PROJECT_SOURCE_DIR}/tests/${header}")
        list(APPEND pending "${PROJECT_SOURCE_DIR}/tests/${header}")
      endif()
    endforeach()
  endwhile()
endfunction()

function(qb_add_test_binary name sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE qb_options ${ARGN} qb_test_main GTest::gtest GTest::gmock)
  add_dependencies(${name} quillbrook)  # end-to-end tests start the binary
  gtest_discover_tests(${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                       PROPERTIES ENVIRONMENT "QB_BINARY=$<TARGET_FILE:quillbrook>"
                       DISCOVERY_TIMEOUT 60)
  if(QB_SANITIZE)
    qb_sanitizer_test_environment(${name})
  endif()
endfunction()

# qb_test_suite(<name>_tests <folder> DEPS <targets...>): the GoogleTest binaries of one tests/
# folder. Its tests that run the whole game in-process (see qb_uses_game) form <name>_game_tests,
# linked with the application; the others form <name>_tests, linked only with the libraries in
# DEPS (their subsystem), so a logic test that reaches past its subsystem does not link. Helper
# sources (not ending in Test.cpp) go with whichever binaries use them.
function(qb_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  set(logic "")
  set(game "")
  set(helpers "")
  set(game_helpers "")
  foreach(source ${sources})
    qb_uses_game("${source}" uses_game)
    get_filename_component(file_name "${source}" NAME)
    if(file_name MATCHES "Test\\.cpp$")
      if(uses_game)
        list(APPEND game "${source}")
      else()
        list(APPEND logic "${source}")
      endif()
    elseif(uses_game)
      list(APPEND game_helpers "${source}")
    else()
      list(APPEND helpers "${source}")
    endif()
  endforeach()
  if(logic)
    qb_add_test_binary(${name} "${logic};${helpers}" qb_testkit ${ARG_DEPS})
  endif()
  if(game)
    string(REGEX REPLACE "_tests$" "_game_tests" game_name "${name}")
    qb_add_test_binary(${game_name} "${game};${helpers};${game_helpers}" qb_testkit_game)
  endif()
endfunction()

# Under the sanitizers, the tests of <name> (and the game binary they start, which inherits the
# variables) check leaks against the system-library suppressions in tests/lsan.supp, and draw
# windows with SDL's software renderer and framebuffer: the GL driver SDL loads otherwise is
# unloaded again before the leak check, which leaves its allocations with no module to name and
# suppress them by. The variables are added to the discovered tests by a script CTest reads after
# the list of tests, since a list of variables does not pass through gtest_discover_tests.
function(qb_sanitizer_test_environment name)
  set(variables
      "LSAN_OPTIONS=string_append::suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
      "SDL_RENDER_DRIVER=set:software" "SDL_FRAMEBUFFER_ACCELERATION=set:0")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_sanitizer_environment.cmake")
  file(WRITE "${script}"
       "if(${name}_TESTS)\n"
       "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION [==[${variables}]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
