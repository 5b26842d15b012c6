# The shipped assets folder, assembled by the build: a copy of the source assets/ with the
# level assets that level_assets generates from assets/levels/manifest, the language files'
# markers in Config/LanguageConfig and the localization tables imported from their sheets
# (lingwa_data); the manifests and sheets themselves are not shipped. The app and the tests read
# QUIMBLY_BUILT_ASSETS.
set(QUIMBLY_BUILT_ASSETS "${PROJECT_BINARY_DIR}/assets")
file(GLOB_RECURSE quimbly_source_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set(QUIMBLY_ASSETS_STAMP "${PROJECT_BINARY_DIR}/assets.stamp")
add_custom_command(OUTPUT "${QUIMBLY_ASSETS_STAMP}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QUIMBLY_BUILT_ASSETS}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets"
        "${QUIMBLY_BUILT_ASSETS}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QUIMBLY_BUILT_ASSETS}/levels/manifest"
    COMMAND level_assets "${PROJECT_SOURCE_DIR}/assets/levels/manifest"
        "${QUIMBLY_BUILT_ASSETS}/levels"
    COMMAND lingwa_data markers "${QUIMBLY_BUILT_ASSETS}"
    COMMAND lingwa_data import "${QUIMBLY_BUILT_ASSETS}" Localization/ConsentTexts
        "${PROJECT_SOURCE_DIR}/assets"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QUIMBLY_BUILT_ASSETS}/Localization/Sheets"
    COMMAND "${CMAKE_COMMAND}" -E touch "${QUIMBLY_ASSETS_STAMP}"
    DEPENDS ${quimbly_source_assets} level_assets lingwa_data
    COMMENT "Assembling the shipped assets with the generated level assets"
    VERBATIM)
add_custom_target(quimbly_assets ALL DEPENDS "${QUIMBLY_ASSETS_STAMP}")

# quimbly_reads_assets(<target>): <target> reads the assembled assets when it runs, so it links
# only once they are assembled. Its compiles need not wait: a target dependency would hold them
# back until the tools that assemble the assets are built.
function(quimbly_reads_assets target)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${QUIMBLY_ASSETS_STAMP}")
endfunction()
