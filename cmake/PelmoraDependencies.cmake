# Third-party libraries, all from Debian's packages (see scripts/packages.txt).

find_package(Threads REQUIRED)
# The drawing wrap spreads its contours over the cores.
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(PkgConfig REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Network SerialPort Charts WebSockets WebChannel OpenGL Concurrent
    LinguistTools Test)

find_package(OpenCASCADE REQUIRED CONFIG)
add_library(pelmora_occt INTERFACE)
target_include_directories(pelmora_occt SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(pelmora_occt INTERFACE
    TKernel TKMath TKG2d TKG3d TKGeomBase TKGeomAlgo TKBRep TKTopAlgo TKPrim TKBO
    TKBool TKFillet TKOffset TKShHealing TKMesh TKHLR TKXSBase TKIGES TKService TKV3d
    TKOpenGl)

find_package(Protobuf REQUIRED)
pkg_check_modules(ZMQ REQUIRED IMPORTED_TARGET libzmq)
pkg_check_modules(CZMQ REQUIRED IMPORTED_TARGET libczmq)
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(UDEV REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)

find_path(DXFLIB_INCLUDE_DIR dl_dxf.h PATH_SUFFIXES dxflib REQUIRED)
find_library(DXFLIB_LIBRARY dxflib REQUIRED)
add_library(pelmora_dxflib INTERFACE)
target_include_directories(pelmora_dxflib SYSTEM INTERFACE ${DXFLIB_INCLUDE_DIR})
target_link_libraries(pelmora_dxflib INTERFACE ${DXFLIB_LIBRARY})

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
