# The Windows build: executables named as tournaments take them, what the
# release's ZIP holds, and Wine to run the tests and the programs on this
# machine.

# Every program of the build, the tests too, links the C++ runtime statically:
# it then runs wherever the system's own DLLs are, also under Wine.
add_link_options(-static)

# Tournaments ask that a 64-bit brain's file name contains "64".
set_target_properties(fiverow PROPERTIES OUTPUT_NAME fiverow64)
set_target_properties(pbrain-fiverow PROPERTIES OUTPUT_NAME pbrain-fiverow64)
set_target_properties(pbrain-fiverow-strong PROPERTIES OUTPUT_NAME pbrain-fiverow-strong64)

# What the ZIP of a release holds at its root (scripts/release installs it
# stripped): the programs, a README for Windows users and the licence.
install(TARGETS fiverow pbrain-fiverow pbrain-fiverow-strong RUNTIME DESTINATION .)
install(FILES packaging/windows/README.txt DESTINATION .)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

# Wine, with a prefix inside the build tree, for ctest and for the process
# tests of the Linux build, which start these wrappers in place of the Linux
# programs (FIVEROW_UNDER_TEST, PBRAIN_UNDER_TEST).
set(FIVEROW_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
foreach(program fiverow pbrain-fiverow pbrain-fiverow-strong)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/under-wine/${program}
        CONTENT "#!/bin/sh\nexec \"${PROJECT_SOURCE_DIR}/cmake/wine-run\" \"${FIVEROW_WINE_PREFIX}\" \"$<TARGET_FILE:${program}>\" \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
endforeach()
