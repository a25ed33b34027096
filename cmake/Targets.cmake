# Shared compile settings and the one-library-per-folder helper.
add_library(qb_options INTERFACE)
target_compile_options(qb_options INTERFACE -Wall -Wextra -Wpedantic)
if(QB_WARNINGS_AS_ERRORS)
  target_compile_options(qb_options INTERFACE -Werror)
endif()
if(QB_SANITIZE)
  target_compile_options(qb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
  target_link_options(qb_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(qb_options INTERFACE QB_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                QB_VERSION="${PROJECT_VERSION}")

# qb_folder_library(<target> <folder> [RECURSE] DEPS <targets...>)
# Builds every .cpp inside <folder> (and its sub-folders with RECURSE) into one static library. A folder with no
# sources yet becomes an interface library, so the dependency graph exists from day one.
function(qb_folder_library target folder)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  endif()
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC qb_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE qb_options ${ARG_DEPS})
  endif()
endfunction()

# qb_test_suite(<name> <folder> DEPS <targets...>): one GoogleTest binary per tests/ folder.
function(qb_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE qb_options qb_testkit ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                       PROPERTIES ENVIRONMENT "QB_BINARY=$<TARGET_FILE:quillbrook>"
                       DISCOVERY_TIMEOUT 60)
  if(QB_SANITIZE)
    qb_sanitizer_test_environment(${name})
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
