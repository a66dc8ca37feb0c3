set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Scores are rounded products of doubles, so a fused multiply-add could change them.
add_compile_options(-ffp-contract=off)

# Option records are filled with designated initialisers that name only some of their fields.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

if(QUILLOMO_WERROR)
  add_compile_options(-Werror)
endif()

if(QUILLOMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizer's own defaults for every program built after this.
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  target_compile_options(sanitizer_defaults PRIVATE -fno-sanitize=all)
  link_libraries(sanitizer_defaults)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
  add_link_options(-fuse-ld=mold)
endif()
