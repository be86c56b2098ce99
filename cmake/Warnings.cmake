# The compiler warnings every target the project builds is held to. Given per target,
# so that code built from elsewhere (generated resources, a fetched library) keeps its
# own flags.
function(ziq_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
