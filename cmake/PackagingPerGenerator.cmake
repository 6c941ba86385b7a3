# Read by cpack once for each generator (CPACK_PROJECT_CONFIG_FILE): the portable zip alone
# carries the read-me, beside the programs.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INSTALLED_DIRECTORIES "${CPACK_BRIMSEL_PORTABLE_DIR};.")
endif()
