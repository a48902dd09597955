# Finds the Recast/Detour navigation mesh libraries (Debian: librecast-dev), which ship no CMake
# package of their own, and makes the imported target Recast::Detour (Recast and Detour together).
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_library(RECAST_LIBRARY Recast)
find_library(DETOUR_LIBRARY Detour)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS RECAST_INCLUDE_DIR RECAST_LIBRARY DETOUR_LIBRARY)

if(Recast_FOUND AND NOT TARGET Recast::Detour)
    add_library(Recast::Detour INTERFACE IMPORTED)
    set_target_properties(Recast::Detour PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}"
                          INTERFACE_LINK_LIBRARIES "${RECAST_LIBRARY};${DETOUR_LIBRARY}")
    # Third-party headers: no warnings of ours.
    set_target_properties(Recast::Detour PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endif()
mark_as_advanced(RECAST_INCLUDE_DIR RECAST_LIBRARY DETOUR_LIBRARY)
