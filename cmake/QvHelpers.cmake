# Helpers shared by every deliverable's CMakeLists.txt.

set(QV_RUNTIME_DIR "${CMAKE_BINARY_DIR}/bin")

# Where `cmake --install` puts things (see "Installation layout" in docs/architecture.md):
#   folder  the prefix is the program folder itself: bin/, qvdata/, ... (scripts/install.sh)
#   system  for packagers (prefix /usr or /usr/local): programs and libraries in
#           lib/lumetrion/bin, the program folder's data in share/lumetrion/program,
#           launchers in bin/, machine values in etc/lumetrion (/etc for /usr)
# Desktop entries, icons, the MIME type, metainfo and manual pages go to share/ in both.
# The layout is chosen when installing: the environment variable QV_INSTALL_LAYOUT,
# else the cache value below. Install rules name QV_INSTALL_BINDIR for programs and
# libraries and QV_INSTALL_DATADIR for the program folder's data (.../qvdata/...);
# both are resolved by the install script.
set(QV_INSTALL_LAYOUT "folder" CACHE STRING "Default installation layout: folder or system")
set_property(CACHE QV_INSTALL_LAYOUT PROPERTY STRINGS folder system)
set(QV_INSTALL_BINDIR "\${QV_BINDIR}")
set(QV_INSTALL_DATADIR "\${QV_DATADIR}")
install(CODE "
set(QV_LAYOUT \"\$ENV{QV_INSTALL_LAYOUT}\")
if(QV_LAYOUT STREQUAL \"\")
    set(QV_LAYOUT \"${QV_INSTALL_LAYOUT}\")
endif()
if(QV_LAYOUT STREQUAL \"system\")
    set(QV_BINDIR lib/lumetrion/bin)
    set(QV_DATADIR share/lumetrion/program)
elseif(QV_LAYOUT STREQUAL \"folder\")
    set(QV_BINDIR bin)
    set(QV_DATADIR .)
else()
    message(FATAL_ERROR \"QV_INSTALL_LAYOUT must be folder or system, not \${QV_LAYOUT}\")
endif()
message(STATUS \"Installation layout: \${QV_LAYOUT}\")")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${QV_RUNTIME_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${QV_RUNTIME_DIR}")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Compiler flags for all of our own code.
function(qv_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(QV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(QV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A shared library of our own (platform layers, raster libraries).
# Deliverables keep the name they have on every platform: qvrasterkit.so, not libqvrasterkit.so.
function(qv_add_shared_library name)
    cmake_parse_arguments(ARG "DELIVERABLE" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    qv_set_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} PUBLIC ${ARG_PUBLIC_LIBS})
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
    if(ARG_DELIVERABLE)
        set_target_properties(${name} PROPERTIES PREFIX "")
    endif()
    install(TARGETS ${name} LIBRARY DESTINATION "${QV_INSTALL_BINDIR}" RUNTIME DESTINATION "${QV_INSTALL_BINDIR}")
endfunction()

# An in-process component library: exports DllGetClassObject, DllCanUnloadNow,
# DllRegisterServer and DllUnregisterServer and nothing else.
#   TEST_ONLY  a component that exists for tests: not installed
function(qv_add_component name)
    cmake_parse_arguments(ARG "TEST_ONLY" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    qv_set_warnings(${name})
    target_link_libraries(${name} PRIVATE qvcomponentmodule ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN")
    # The sanitizer runtimes live in the executable, so only plain builds can
    # insist that a module resolves every symbol itself.
    if(NOT QV_SANITIZE AND NOT QV_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    if(NOT ARG_TEST_ONLY)
        install(TARGETS ${name} LIBRARY DESTINATION "${QV_INSTALL_BINDIR}")
    endif()
endfunction()

# A program of the suite.
function(qv_add_program name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qv_set_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${name} RUNTIME DESTINATION "${QV_INSTALL_BINDIR}")
endfunction()

# A GoogleTest executable, registered with ctest test by test.
#   QT_APP     the test main creates a QApplication (offscreen unless a platform is set)
#   LABELS     ctest labels (for example "printer")
#   SANITIZE   also built and run in the sanitizer build (scripts/test.sh runs
#              the "sanitize" label there): for readers of outside files
function(qv_add_gtest name)
    if(NOT QV_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "QT_APP;SANITIZE" "" "SOURCES;LIBS;LABELS;DEPENDS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qv_set_warnings(${name})
    if(ARG_QT_APP)
        target_link_libraries(${name} PRIVATE qvtestmain_qt)
    else()
        target_link_libraries(${name} PRIVATE qvtestmain)
    endif()
    # ENVIRONMENT (VAR=value ...) is compiled into the test, which sets it
    # before its first test: list-valued ctest properties do not survive
    # test discovery.
    set(env_entries "")
    foreach(entry IN LISTS ARG_ENVIRONMENT)
        string(REPLACE "\\" "\\\\" entry "${entry}")
        string(REPLACE "\"" "\\\"" entry "${entry}")
        string(APPEND env_entries "\"${entry}\", ")
    endforeach()
    file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp"
        CONTENT "extern const char* const qvTestEnvironment[] = {${env_entries}nullptr};\n")
    target_sources(${name} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp")
    target_link_libraries(${name} PRIVATE qvtesting GTest::gtest GTest::gmock ${ARG_LIBS})
    # Readable QString, QByteArray and QSize values in failure messages.
    target_compile_options(${name} PRIVATE -include "${CMAKE_SOURCE_DIR}/shared/testing/QtPrinters.h")
    # The build's folders reach the tests through qv::testing::binDir() and
    # its siblings (TestPaths.h), not as definitions: a test's object then
    # does not depend on where the clone lies, and a compiler cache shares it.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    set(labels ${ARG_LABELS})
    if(ARG_SANITIZE)
        list(APPEND labels sanitize)
        add_dependencies(sanitized-tests ${name})
    endif()
    if(NOT labels)
        set(labels unit)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${labels}" ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

if(QV_BUILD_TESTS AND NOT TARGET sanitized-tests)
    add_custom_target(sanitized-tests)
endif()

# A Google Benchmark program (built into build/bench with QV_BUILD_BENCHMARKS, run by hand).
function(qv_add_benchmark name)
    if(NOT QV_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qv_set_warnings(${name})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()

# A libFuzzer target; only built when QV_FUZZ is on (clang). scripts/fuzz.sh runs
# every target of the "fuzzers" umbrella for a bounded time with the seeds given.
#   SEEDS   a folder of seed inputs
if(QV_FUZZ AND NOT TARGET fuzzers)
    add_custom_target(fuzzers)
    file(WRITE "${CMAKE_BINARY_DIR}/fuzzers.txt" "")
endif()
function(qv_add_fuzzer name)
    if(NOT QV_FUZZ)
        return()
    endif()
    # CRASHERS: the folder of this target's earlier findings (default
    # crashers/<name> in the fuzz folder: fuzz/crashers/<name> beside the
    # caller, or crashers/<name> when the caller is that folder). Each file
    # there runs once as a regression test (ctest label "sanitize") and seeds
    # every fuzz run.
    cmake_parse_arguments(ARG "" "SEEDS;CRASHERS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_CRASHERS)
        get_filename_component(here "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
        if(here STREQUAL "fuzz")
            set(ARG_CRASHERS "${CMAKE_CURRENT_SOURCE_DIR}/crashers/${name}")
        else()
            set(ARG_CRASHERS "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/crashers/${name}")
        endif()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    add_dependencies(fuzzers ${name})
    file(APPEND "${CMAKE_BINARY_DIR}/fuzzers.txt" "${name}\t${ARG_SEEDS}\t${ARG_CRASHERS}\n")
    if(IS_DIRECTORY "${ARG_CRASHERS}")
        # -runs=0 runs every file of the folder once and stops.
        add_test(NAME ${name}_crashers COMMAND ${name} -runs=0 "${ARG_CRASHERS}")
        set_tests_properties(${name}_crashers PROPERTIES LABELS sanitize)
    endif()
endfunction()
