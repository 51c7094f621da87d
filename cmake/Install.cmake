include(GNUInstallDirs)
install(TARGETS mendwell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwell/resources
        PATTERN ".bake" EXCLUDE)
