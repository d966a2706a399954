# Unity builds (GC_UNITY_BUILD, on in the release, asan and fuzz presets): each target's
# sources are compiled in batches of GC_UNITY_BATCH_SIZE, one translation unit a batch, which
# spares the compiler most of the repeated header parsing and template instantiation: a cold
# build of one of these presets costs about a quarter of the CPU time of a file-by-file
# build. The dev preset stays file by file, so every source still compiles on its own (a
# missing include shows there) and a name defined in two files of one batch fails to compile
# rather than being merged.
#
# The batch files are written here rather than by CMake's own unity build, whose batches
# include their sources by absolute path: ours include them relative to the batch file, so a
# batch compiled in another clone of the tree is the same input to the compiler cache.
#
# The files below keep file-local helpers under a name that another file of their target
# uses too (a `Post` helper in each call test, a `State()` accessor in each engine service):
# they are compiled on their own in unity builds as well. A new file that collides in a
# batch shows as a redefinition or an ambiguous call in a unity build: rename its helper or
# add it here. (Shadowing between the files of a batch is not checked there: see below.)
set(GC_UNITY_SOLO_SOURCES
  src/battle/BattleStageDirectionController_test.cpp
  src/battle/BattleStageScene.cpp
  src/battle/CharacterCondition_Base_test.cpp
  src/battle/cards/UIBattleCardController_Messages_test.cpp
  src/battle/cards/UIBattleCardSlotController_Monster.cpp
  src/battle/cards/UISkillCard.cpp
  src/battle/cards/graph/BoltMacro_Func.cpp
  src/battle/cards/graph/BoltMacro_Func_Fx_test.cpp
  src/battle/cards/graph/BoltMacro_Func_Presentation_test.cpp
  src/battle/cards/graph/BoltMacro_Func_Skill_test.cpp
  src/battle/cards/graph/BoltMacro_Func_SoundCutIn_test.cpp
  src/battle/cards/graph/BoltMacro_Func_test.cpp
  src/battle/view/detail/UIBattleDetailInfo.cpp
  src/battle/view/detail/UIBattleDetailInfo_Character.cpp
  src/battle/view/detail/UIBattleDetailInfo_SkillList.cpp
  src/battle/view/hud/UIBattlePvPDirection.cpp
  src/battle/view/sound/SoundContent_test.cpp
  src/boot/UIOptionAccount.cpp
  src/boot/download/UIContentsDownload_test.cpp
  src/core/LogManager_test.cpp
  src/core/SharedKinds_test.cpp
  src/engine/Input.cpp
  src/engine/Log.cpp
  src/engine/Preferences_test.cpp
  src/engine/Resources_test.cpp
  src/engine/Routine_test.cpp
  src/engine/WorldRegistry.cpp
  src/engine/graph/GraphRuntime_test.cpp
  src/engine/skeleton/Animator.cpp
  src/engine/skeleton/SkeletonAnimation_test.cpp
  src/engine/tween/Tween_test.cpp
  src/game/RewardVideoController.cpp
  src/model/Data_PvPSeasonInfo_test.cpp
  src/model/Data_User_test.cpp
  src/model/Data_World_test.cpp
  src/model/GameUtil_Rules.cpp
  src/model/ModelTime_test.cpp
  src/modes/TowerTemplates.cpp
  src/modes/UISearchStatus_List_World.cpp
  src/net/ArenaCalls_test.cpp
  src/net/BingoRankingCalls_test.cpp
  src/net/Crc32_test.cpp
  src/net/GroupArenaCalls_test.cpp
  src/net/GuildCalls_test.cpp
  src/net/HeroineCalls_test.cpp
  src/net/MissionCalls_test.cpp
  src/net/ResearchCalls_test.cpp
  src/net/SettingsAccountCalls_test.cpp
  src/net/ShopCalls_test.cpp
  src/platform/Haptics.cpp
  src/platform/HttpRequest.cpp
  src/platform/LocalNotifications.cpp
  src/platform/RewardedAds.cpp
  src/platform/ShareSheet.cpp
  src/platform/ZipExtract.cpp
  src/pvp/PvPBattleTemplates.cpp
  src/pvp/PvPRanking_test.cpp
  src/pvp/PvPRecordsTemplates.cpp
  src/pvp/PvPTemplates.cpp
  src/pvp/screenshot/PvP3vs3MatchScreens_test.cpp
  src/pvp/screenshot/PvP3vs3Screens_test.cpp
  src/session/StandinRoundTrip_test.cpp
  src/shop/UIReShopWindow_Lobby_ListItemPackage.cpp
  src/shop/UIShopTrade_List_HasPiece.cpp
  src/shop/UIShopTrade_List_ItemHasPiece.cpp
  src/shop/UIShopWindow_Lobby_ListItem.cpp
  src/shop/UIShopWindow_Trade.cpp
  src/shop/UIShopWindow_Trade_List_ItemCommon.cpp
  src/shop/UIShopWindow_Trade_List_Item_TradeToken.cpp
  src/shop/UIShopWindow_Trade_List_Random.cpp
  src/shop/UIShopWindow_Trade_Tab.cpp
  src/shop/UIShop_Tokens.cpp
  src/stage/AutoNextPlay.cpp
  src/stage/AutoNextPlayTemplates.cpp
  src/stage/UIBattleResultAutoNextResult.cpp
  src/ui/ItemInfoTemplates.cpp
  src/ui/NavigationTable_test.cpp
  src/user/ContentNoticeController_Warnings.cpp
  src/user/NotificationController_test.cpp
  src/user/UserController_Daily_test.cpp
  src/user/UserController_Guild.cpp
  src/user/UserController_Login.cpp
  src/user/UserController_PvP.cpp
  src/user/UserController_Replies_test.cpp
  src/user/UserController_ValkyrieManagement.cpp
  src/user/UserController_Workshop.cpp
  src/workshop/UIRecruitMaterialInfo_Material.cpp
  src/workshop/UIRecruitSlot_Button_Free.cpp
  src/workshop/UIRecruit_AffiliationSlot.cpp
  src/workshop/UIRecruit_Button_Production.cpp
  src/workshop/UIRecruit_MaterialSlot.cpp
  src/workshop/UIRecruit_ProductionMode.cpp
  src/workshop/UIRecruit_ResetCount.cpp
  src/workshop/UIRecruit_SlotMode.cpp
  src/workshop/UIRecruit_SlotMode_Button_BatchComplete.cpp
  src/workshop/UIWorkshopGrinder_Button_Reset.cpp
  tools/standin-server/RoutesProgress.cpp
  tools/standin-server/StandinLobby.cpp
)

# Replaces the C++ sources of every library and program by batch files. Sources with
# compile settings of their own (options, definitions, include folders) and the solo
# sources above are compiled as they are.
function(gc_unity_batches)
  if(NOT GC_UNITY_BUILD)
    return()
  endif()
  set(_solo "")
  foreach(rel ${GC_UNITY_SOLO_SOURCES})
    list(APPEND _solo "${PROJECT_SOURCE_DIR}/${rel}")
  endforeach()
  gc_targets_below("${PROJECT_SOURCE_DIR}" _targets)
  foreach(target ${_targets})
    get_target_property(_type ${target} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_sources ${target} SOURCES)
    get_target_property(_source_dir ${target} SOURCE_DIR)
    get_target_property(_binary_dir ${target} BINARY_DIR)
    set(_batchable "")
    set(_kept "")
    foreach(src ${_sources})
      if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
        list(APPEND _kept "${src}")
        continue()
      endif()
      get_filename_component(_path "${src}" ABSOLUTE BASE_DIR "${_source_dir}")
      set(_own "")
      foreach(prop COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
        get_source_file_property(_value "${_path}" DIRECTORY "${_source_dir}" ${prop})
        if(_value)
          set(_own TRUE)
        endif()
      endforeach()
      if(_own OR _path IN_LIST _solo)
        list(APPEND _kept "${src}")
      else()
        list(APPEND _batchable "${_path}")
      endif()
    endforeach()
    list(LENGTH _batchable _count)
    if(_count LESS 2)
      continue()
    endif()
    set(_folder "${_binary_dir}/unity")
    set(_index 0)
    set(_in_batch 0)
    set(_content "")
    set(_batches "")
    foreach(path ${_batchable})
      file(RELATIVE_PATH _rel "${_folder}" "${path}")
      string(APPEND _content "#include \"${_rel}\"\n")
      math(EXPR _in_batch "${_in_batch} + 1")
      if(_in_batch EQUAL GC_UNITY_BATCH_SIZE)
        set(_file "${_folder}/${target}_${_index}.cpp")
        file(CONFIGURE OUTPUT "${_file}" CONTENT "// Generated unity batch of ${target}.\n${_content}" @ONLY)
        list(APPEND _batches "${_file}")
        math(EXPR _index "${_index} + 1")
        set(_in_batch 0)
        set(_content "")
      endif()
    endforeach()
    if(_in_batch GREATER 0)
      set(_file "${_folder}/${target}_${_index}.cpp")
      file(CONFIGURE OUTPUT "${_file}" CONTENT "// Generated unity batch of ${target}.\n${_content}" @ONLY)
      list(APPEND _batches "${_file}")
    endif()
    # File-local aliases of one file (`using ID = MessageID;`) shadow those of the next in a
    # batch; the dev preset checks shadowing file by file, so batches leave it out.
    set_source_files_properties(${_batches} DIRECTORY "${_source_dir}" PROPERTIES COMPILE_OPTIONS -Wno-shadow)
    set_property(TARGET ${target} PROPERTY SOURCES ${_kept} ${_batches})
  endforeach()
endfunction()
