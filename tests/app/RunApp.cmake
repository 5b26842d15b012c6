# Runs quimbly headless with a remote-values file and checks what it printed.
#   -DQUIMBLY=<executable> -DWORK=<scratch folder>
#   -DCASE=order|ads-service|bad|bad-scenario|autoplay|autoplay-fresh|autoplay-chapters|trace|repeat|date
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
elseif(CASE STREQUAL "bad-scenario")
    # A scenario that cannot be read, or names what no simulation reads, stops with status 2.
    foreach(text "{\"store\": " "{\"network\": {\"offline\": true}}")
        file(WRITE "${WORK}/scenario.json" "${text}")
        execute_process(
            COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data"
                --scenario "${WORK}/scenario.json"
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(FIND "${err}" "--scenario: the scenario file ${WORK}/scenario.json" at)
        if(NOT result EQUAL 2 OR at EQUAL -1)
            message(FATAL_ERROR "a bad scenario gave no clear error (${result}):\n${err}")
        endif()
    endforeach()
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
elseif(CASE STREQUAL "repeat")
    # The same command twice, each from a fresh data folder: the same trace to the byte and the
    # same report apart from the measured CPU time.
    foreach(run 1 2)
        execute_process(
            COMMAND "${QUIMBLY}" autoplay --levels LV_1,JB_6 --data-dir "${WORK}/data${run}"
                --date 2026-12-24T18:00:00+01:00 --trace "${WORK}/trace${run}.jsonl"
                --report "${WORK}/report${run}.jsonl"
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "autoplay run ${run} failed (${result}):\n${out}\n${err}")
        endif()
        file(READ "${WORK}/report${run}.jsonl" report)
        string(REGEX REPLACE "\"cpu_ms\": *[0-9.e+-]+" "" report${run} "${report}")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/trace1.jsonl"
        "${WORK}/trace2.jsonl" RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "the two traces differ: ${WORK}/trace1.jsonl ${WORK}/trace2.jsonl")
    endif()
    if(NOT report1 STREQUAL report2)
        message(FATAL_ERROR "the two reports differ:\n${report1}\n${report2}")
    endif()
elseif(CASE STREQUAL "date")
    # A start instant the app cannot read stops it with a clear error and status 2.
    foreach(bad "2026-12-24T18:00:00" "2026-12-24 18:00:00+01:00" "2026-02-30T18:00:00Z"
            "2026-12-24T24:00:00Z" "2026-12-24T18:00:00+15:00" "1969-12-31T23:59:59Z" "tomorrow")
        execute_process(
            COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data" --date "${bad}"
            RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(FIND "${err}" "--date needs an instant" at)
        if(NOT result EQUAL 2 OR at EQUAL -1)
            message(FATAL_ERROR "--date ${bad} gave no clear error (${result}):\n${err}")
        endif()
    endforeach()
    execute_process(
        COMMAND "${QUIMBLY}" --seconds 1 --data-dir "${WORK}/data" --date 2026-12-24T18:00:00Z
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "--fast or autoplay" at)
    if(NOT result EQUAL 2 OR at EQUAL -1)
        message(FATAL_ERROR "--date on the real clock gave no clear error (${result}):\n${err}")
    endif()
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data"
            --date 2026-12-24T18:00:00-05:30
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "quimbly refused a good --date (${result}):\n${out}\n${err}")
    endif()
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
