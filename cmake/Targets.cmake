include(GoogleTest)

# Lists every .cpp file under the given folders, which are relative to the calling CMakeLists.txt.
function(quillomo_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the game: a static library of all that lies under FOLDERS, and of any single FILES.
function(quillomo_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;FILES;PUBLIC;PRIVATE" ${ARGN})
  if(LAYER_FOLDERS)
    quillomo_sources(sources ${LAYER_FOLDERS})
  endif()
  add_library(${name} STATIC ${sources} ${LAYER_FILES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()

# One test program of all that lies under FOLDERS. The tests of a SLOW one are started first.
function(quillomo_tests name)
  cmake_parse_arguments(TESTS "SLOW" "" "FOLDERS;LINK" ${ARGN})
  quillomo_sources(sources ${TESTS_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${TESTS_LINK} GTest::gmock GTest::gtest_main)
  set(properties TIMEOUT 900)
  if(TESTS_SLOW)
    list(APPEND properties COST 1000)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
