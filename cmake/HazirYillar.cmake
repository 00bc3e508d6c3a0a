# Every shipped year (dist/Data2021 ... ) beside the built program as Yillar/YYYY, and installed as
# share/kelvarin/Yillar/YYYY: the program looks for the years in both places. dist/Data, the current year, is not
# a year folder of its own.
file(GLOB KELVARIN_YIL_DIZINLERI LIST_DIRECTORIES true CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/dist/Data[0-9][0-9][0-9][0-9])
set(KELVARIN_YIL_KOPYALARI)
foreach(dizin IN LISTS KELVARIN_YIL_DIZINLERI)
    get_filename_component(ad ${dizin} NAME)
    string(SUBSTRING ${ad} 4 4 yil)
    foreach(dosya YasalSabit.Ini SigortaGrup.Ini)
        set(hedef ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Yillar/${yil}/${dosya})
        add_custom_command(OUTPUT ${hedef}
            COMMAND ${CMAKE_COMMAND} -E copy ${dizin}/${dosya} ${hedef}
            DEPENDS ${dizin}/${dosya}
            VERBATIM)
        list(APPEND KELVARIN_YIL_KOPYALARI ${hedef})
    endforeach()
    install(FILES ${dizin}/YasalSabit.Ini ${dizin}/SigortaGrup.Ini DESTINATION share/kelvarin/Yillar/${yil})
endforeach()
add_custom_target(kelvarin_yillar ALL DEPENDS ${KELVARIN_YIL_KOPYALARI})
