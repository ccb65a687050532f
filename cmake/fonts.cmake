# The interface's fonts come from the system's packages and ship beside the programs.
foreach(font IN ITEMS play/Play-Regular play/Play-Bold
                      roboto/unhinted/RobotoTTF/Roboto-Regular roboto/unhinted/RobotoTTF/Roboto-Medium
                      materialdesignicons-webfont/materialdesignicons-webfont)
  file(COPY /usr/share/fonts/truetype/${font}.ttf DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
       FOLLOW_SYMLINK_CHAIN)
endforeach()
