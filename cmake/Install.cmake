# An installed game runs from any folder: the executable finds its resources in ../share/mendwell/resources.
include(GNUInstallDirs)
install(TARGETS mendwell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The debugging information stays in the build; what is installed is the game alone.
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mendwell\")")
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwell/resources
        PATTERN ".bake" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/mendwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/resources/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME mendwell.png)
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/notices/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mendwell)
