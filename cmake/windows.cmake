# The Windows build: cross-compiled with MinGW-w64 against the Qt of
# tools/windows_cache.sh, its tests run under Wine.

# Qt and the other libraries built for Windows; moc, uic, lupdate and
# lrelease are the build machine's own.
set(QUORVEL_WINDOWS_QT "" CACHE PATH "Qt for Windows (tools/windows_cache.sh prefix)")
set(QUORVEL_WINDOWS_LIBS "" CACHE PATH "libzip for Windows (tools/windows_cache.sh prefix)")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVEL_WINDOWS_QT} ${QUORVEL_WINDOWS_LIBS})
set(ENV{PKG_CONFIG_LIBDIR} ${QUORVEL_WINDOWS_LIBS}/lib/pkgconfig)

# Google Test from Debian's sources, built with the cross compiler; it
# names its targets GTest::gtest and GTest::gtest_main itself.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Test programs run under Wine with Qt's and the toolchain's DLLs on their
# path, in a Wine prefix of this build's own.
find_program(QUORVEL_WINE wine)
set(qt_windows_prefix ${QUORVEL_WINDOWS_QT})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime_dir "${runtime_dll}" DIRECTORY)
# The program's own DLLs (the core, the window, the modules) are built into
# bin/, beside the program; the tests in tests/ reach them on the path.
set(QUORVEL_DLL_DIRS "${CMAKE_BINARY_DIR}/bin" "${qt_windows_prefix}/bin" "${runtime_dir}"
    /usr/x86_64-w64-mingw32/lib "${QUORVEL_WINDOWS_LIBS}/bin")
list(TRANSFORM QUORVEL_DLL_DIRS PREPEND "Z:" OUTPUT_VARIABLE wine_path)
list(JOIN wine_path ";" wine_path)
# Offscreen, Qt reads its fonts from one folder: the build machine's, linked
# into one.
file(GLOB host_fonts /usr/share/fonts/truetype/*/*.tt[fc])
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
foreach(font ${host_fonts})
  get_filename_component(name ${font} NAME)
  file(CREATE_LINK ${font} ${CMAKE_BINARY_DIR}/fonts/${name} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The command-line tests start the program through Wine.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/quorvel-command
     CONTENT "#!/bin/sh\nexec ${CMAKE_BINARY_DIR}/wine-run $<TARGET_FILE:quorvel> \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
set(QUORVEL_COMMAND ${CMAKE_BINARY_DIR}/quorvel-command)

# The zip and the installer, into the build folder.
add_custom_target(windows_packages
  COMMAND ${PROJECT_SOURCE_DIR}/tools/windows_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
          ${qt_windows_prefix} ${QUORVEL_DLL_DIRS}
  DEPENDS quorvel quorvel_modules USES_TERMINAL)
