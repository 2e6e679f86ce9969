# The programs are built, stripped and installed the way Debian builds its own packages:
# fortified libc calls and a strong stack protector, relocations read-only and bound at start,
# the compiler's notes dropped when stripping, and no search path of their own.

add_compile_options(-fstack-protector-strong)
# Fortification needs the optimiser; a debug build would only warn about it in every file.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# CPack and `cmake --install --strip` run CMAKE_STRIP with no options of their own; this
# wrapper adds those of Debian's dh_strip, so no .comment section is left in the package.
if(CMAKE_STRIP)
  set(vexo_strip_wrapper ${CMAKE_BINARY_DIR}/strip-as-debian)
  file(WRITE ${vexo_strip_wrapper}
    "#!/bin/sh\nexec '${CMAKE_STRIP}' --remove-section=.comment --remove-section=.note \"$@\"\n")
  file(CHMOD ${vexo_strip_wrapper} PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_STRIP ${vexo_strip_wrapper})
endif()

# The programs link the project's libraries statically and the system's from the system's
# folders, so the installed ones need no search path of their own (Qt's project set-up would
# give them $ORIGIN, which Debian refuses).
set(CMAKE_INSTALL_RPATH "")
