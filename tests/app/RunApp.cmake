# Runs quimbly headless with a remote-values file and checks what it printed.
#   -DQUIMBLY=<executable> -DWORK=<scratch folder>
#   -DCASE=order|ads-service|bad|autoplay|autoplay-fresh|autoplay-chapters|trace
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

if(CASE STREQUAL "order")
    # Order 7 of the remote values: the game asks for its first level's asset.
    file(WRITE "${WORK}/remote.json"
        "{\"levelOrderId\": 7, \"LevelOrderText: 7\": {\"NewList\": [\"SB_3\", \"LV_1\"]}}")
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 3 --data-dir "${WORK}/data"
            --remote-config "${WORK}/remote.json"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "quimbly failed (${result}):\n${out}\n${err}")
    endif()
    foreach(expected "LevelOrderText: 7" "Completed fetch" "Level_SB_3")
        string(FIND "${out}${err}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "quimbly did not print '${expected}':\n${out}\n${err}")
        endif()
    endforeach()
elseif(CASE STREQUAL "ads-service")
    # Only the chosen mediation service registers with the ad module; an unknown name stops.
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data" --ads-service simulated
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${out}${err}" "Registering Service: DummyMediationService" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "the simulated service did not register (${result}):\n${out}\n${err}")
    endif()
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${out}${err}" "Registering Service: ApplovinMediationService" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "the default AppLovin service did not register (${result}):\n${out}\n${err}")
    endif()
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data" --ads-service nosuch
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "--ads-service" at)
    if(result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "an unknown service gave no clear error:\n${err}")
    endif()
elseif(CASE STREQUAL "bad")
    file(WRITE "${WORK}/remote.json" "{\"levelOrderId\": ")
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data"
            --remote-config "${WORK}/remote.json"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(result EQUAL 0)
        message(FATAL_ERROR "quimbly accepted a malformed remote-values file:\n${out}\n${err}")
    endif()
    string(FIND "${err}" "--remote-config" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "quimbly gave no clear error:\n${err}")
    endif()
elseif(CASE STREQUAL "autoplay")
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --all --data-dir "${WORK}/data" --report "${WORK}/report.jsonl"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "autoplay failed (${result}):\n${out}")
    endif()
    string(REGEX MATCH "autoplay: ([0-9]+) passed, 0 failed" closing "${out}")
    if(NOT closing)
        message(FATAL_ERROR "autoplay printed no closing line:\n${out}")
    endif()
    file(STRINGS "${WORK}/report.jsonl" lines)
    list(LENGTH lines count)
    if(NOT count EQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "${count} report lines for ${CMAKE_MATCH_1} passed levels")
    endif()
elseif(CASE STREQUAL "trace")
    # Autoplay boots through the sequencer: each module's start result is in the timeline and,
    # with the simulated SDK calls, in the trace file, in the order they happened.
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1 --data-dir "${WORK}/data"
            --trace "${WORK}/trace.jsonl"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "autoplay failed (${result}):\n${out}\n${err}")
    endif()
    foreach(expected "start-up: Vigent Initialized" "start-up: Kestrow Initialized"
            "autoplay: 1 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "autoplay did not print '${expected}':\n${out}")
        endif()
    endforeach()
    file(READ "${WORK}/trace.jsonl" trace)
    set(order "\"module\":\"Vigent\",\"result\":\"Initialized\""
        "\"module\":\"PlayerDataManager\",\"result\":\"Initialized\""
        "\"sdk\":\"Adjust\",\"call\":\"trackEvent\""
        "\"sdk\":\"FirebaseAnalytics\",\"call\":\"LogEvent\",\"args\":[\"LevelStart\",[\"LevelIndexName\",\"Index\"],[\"Value\",1]]")
    set(from 0)
    foreach(expected IN LISTS order)
        string(SUBSTRING "${trace}" ${from} -1 rest)
        string(FIND "${rest}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the trace lacks '${expected}' after offset ${from}:\n${trace}")
        endif()
        math(EXPR from "${from} + ${at}")
    endforeach()
elseif(CASE STREQUAL "autoplay-chapters")
    # Each chapter of the shipped set, by its number, from a fresh install after one normal level.
    file(READ "${CHAPTERS}" chapters)
    string(JSON count LENGTH "${chapters}" SpecialLevelChapters)
    math(EXPR last "${count} - 1")
    foreach(position RANGE ${last})
        string(JSON number GET "${chapters}" SpecialLevelChapters ${position} index)
        string(JSON levels LENGTH "${chapters}" SpecialLevelChapters ${position} specialLevelids)
        math(EXPR expected "${levels} + 1")
        execute_process(
            COMMAND "${QUIMBLY}" autoplay --levels LV_1 --chapter ${number}
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(FIND "${out}" "autoplay: ${expected} passed, 0 failed" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "autoplay of chapter ${number} failed (${result}):\n${out}\n${err}")
        endif()
    endforeach()
elseif(CASE STREQUAL "autoplay-fresh")
    # Without --data-dir each run starts from a fresh install, whatever an earlier run stored,
    # and stores nothing in the default data folder.
    file(MAKE_DIRECTORY "${WORK}/home")
    foreach(run 1 2)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=QUIMBLY_DATA_DIR HOME=${WORK}/home XDG_DATA_HOME=
                "${QUIMBLY}" autoplay --levels LV_1,JB_6
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(FIND "${out}" "autoplay: 2 passed, 0 failed" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "autoplay run ${run} failed (${result}):\n${out}\n${err}")
        endif()
    endforeach()
    file(GLOB_RECURSE stored "${WORK}/home/*")
    if(stored)
        message(FATAL_ERROR "autoplay stored data in the default folder: ${stored}")
    endif()
elseif(CASE STREQUAL "side-modes")
    # The decision-level and trivia offers open on the way and the autoplayer plays both.
    file(WRITE "${WORK}/remote.json" [=[{
        "animalLevels": "[{\"containerToPlay\":0,\"displayIndex\":2}]",
        "levelIndexToUnlock": 1,
        "triviaLevelDataString": "[{\"dataID\":\"Animals\",\"levelTargetToUnlock\":1,\"popupTargetLevel\":3}]"
    }]=])
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1,LV_2,LV_3,LV_20 --data-dir "${WORK}/data"
            --remote-config "${WORK}/remote.json"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    foreach(expected "decision level DecisionLevel_1: next" "trivia chapter Animals: next"
            "autoplay: 4 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "no \"${expected}\" (${result}):\n${out}\n${err}")
        endif()
    endforeach()
elseif(CASE STREQUAL "decision-during-completion")
    # The offer opens while a level solved at once waits for its next-level panel: that panel
    # opens over the decision level, its next button starts the next level under it, and the
    # decision level's own panels still lead back to that level.
    file(WRITE "${WORK}/remote.json" [=[{
        "animalLevels": "[{\"containerToPlay\":0,\"displayIndex\":3}]",
        "levelIndexToUnlock": 1
    }]=])
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1,LV_2,LV_600,LV_518 --data-dir "${WORK}/data"
            --remote-config "${WORK}/remote.json"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(after -1)
    foreach(expected "decision level offer: play" "next-level panel: Level_LV_600"
            "decision level DecisionLevel_1: next" "level in play again: Level_LV_518"
            "next-level panel: Level_LV_518" "autoplay: 4 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(NOT result EQUAL 0 OR at LESS_EQUAL after)
            message(FATAL_ERROR "no \"${expected}\" in order (${result}):\n${out}\n${err}")
        endif()
        set(after ${at})
    endforeach()
elseif(CASE STREQUAL "remote-cache")
    # A remote value reaches its bound field, is cached, and the next start reads the cache back
    # as the field's value while it waits for the providers; every key the modules register has
    # a provider.
    file(WRITE "${WORK}/remote.json"
        "{\"initialInventory\": \"[{\\\"itemId\\\":\\\"hints\\\",\\\"quantity\\\":7}]\"}")
    foreach(run 1 2)
        execute_process(
            COMMAND "${QUIMBLY}" --fast --seconds 3 --data-dir "${WORK}/data"
                --remote-config "${WORK}/remote.json"
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "quimbly run ${run} failed (${result}):\n${out}\n${err}")
        endif()
        foreach(unexpected "Error raised at deserialization" "Couldn't parse"
                "doesn't have a provider")
            string(FIND "${out}${err}" "${unexpected}" at)
            if(NOT at EQUAL -1)
                message(FATAL_ERROR "quimbly run ${run} printed '${unexpected}':\n${out}\n${err}")
            endif()
        endforeach()
        string(FIND "${out}${err}" "Dorvish: Initialization completed" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "remote configuration did not start in run ${run}:\n${out}\n${err}")
        endif()
    endforeach()
    string(FIND "${out}${err}" "with default value: [{\"itemId\":\"hints\",\"quantity\":7}]" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the second start did not read the cached value:\n${out}\n${err}")
    endif()
else()
    message(FATAL_ERROR "unknown case '${CASE}'")
endif()
