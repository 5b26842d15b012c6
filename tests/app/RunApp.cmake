# Runs quimbly headless with a remote-values file and checks what it printed.
#   -DQUIMBLY=<executable> -DWORK=<scratch folder>
#   -DCASE=order|boot-order|consent-asked|ads-service|bad|bad-scenario|autoplay|autoplay-fresh|
#          autoplay-chapters|autoplay-output|trace|repeat|date|side-modes|
#          decision-during-completion|tour|remote-cache
# Fails unless every item of the list `expected` occurs in `text`, each at or after the one before.
function(expect_in_order text expected)
    set(from 0)
    foreach(item IN LISTS expected)
        string(SUBSTRING "${text}" ${from} -1 rest)
        string(FIND "${rest}" "${item}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "no '${item}' after offset ${from}:\n${text}")
        endif()
        math(EXPR from "${from} + ${at}")
    endforeach()
endfunction()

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
elseif(CASE STREQUAL "boot-order")
    # A fresh install boots in the start-up sequencer's order: no module starts itself before
    # the step that waits for it, and the consent module, answered through its popup, starts.
    execute_process(
        COMMAND "${QUIMBLY}" --fast --seconds 1 --data-dir "${WORK}/data"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "quimbly failed (${result}):\n${out}\n${err}")
    endif()
    string(FIND "${out}" "consent popup: OK" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the consent popup was not answered:\n${out}")
    endif()
    foreach(chain
            "Vigent: Initializing...;Ending tracking custom process PlayerDataManager;PrivacyPolicy: Initializing...;Package PrivacyPolicy initialization completed;DataUsageConsentManager: Initializing...;Package DataUsageConsentManager initialization completed;Dorvish: Initializing...;Package Dorvish initialization completed;Requor: Initializing...;Package Requor initialization completed;Kestrow: Initializing..."
            "Package DataUsageConsentManager initialization completed;Pellmor: Initializing...;Package Pellmor initialization completed;Kestrow: Initializing...")
        expect_in_order("${err}" "${chain}")
    endforeach()
    string(FIND "${err}" "[PackageName, DataUsageConsentManager]\n[PackageInitResult, Initialized]" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the consent module did not start:\n${err}")
    endif()
elseif(CASE STREQUAL "consent-asked")
    # A fresh install is asked for its consent through the popup and the player's answer is
    # kept: the start-up record carries the time it took, and the next start asks no more.
    foreach(run 1 2)
        execute_process(
            COMMAND "${QUIMBLY}" autoplay --levels LV_1 --data-dir "${WORK}/data"
                --trace "${WORK}/trace${run}.jsonl"
            RESULT_VARIABLE result OUTPUT_VARIABLE out${run} ERROR_VARIABLE err)
        string(FIND "${out${run}}" "start-up: DataUsageConsentManager Initialized" started)
        if(NOT result EQUAL 0 OR started EQUAL -1)
            message(FATAL_ERROR "autoplay run ${run} failed or its consent module did not start "
                                "(${result}):\n${out${run}}\n${err}")
        endif()
        string(FIND "${out${run}}" "consent popup: OK" asked${run})
    endforeach()
    string(FIND "${out1}" "start-up: DataUsageConsentManager Initialized" started)
    if(asked1 EQUAL -1 OR asked1 GREATER started)
        message(FATAL_ERROR "the first start did not ask before the module started:\n${out1}")
    endif()
    file(READ "${WORK}/trace1.jsonl" trace)
    string(REGEX MATCH "\\[\"PackageName\",\"DataUsageConsentManager\"\\][^\n]*\\[\"UserResponseDuration\",(0\\.0*[1-9]|[1-9])"
        record "${trace}")
    if(NOT record)
        message(FATAL_ERROR "the start-up record lacks the player's answer time:\n${trace}")
    endif()
    if(NOT asked2 EQUAL -1)
        message(FATAL_ERROR "the second start asked again, the answer was not stored:\n${out2}")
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
    # Every shipped level; with -DSAMPLE=N above 0 a fixed sample of the levels of the built
    # assets (-DASSETS): the first of each series and every Nth after it.
    set(levels --all)
    if(SAMPLE GREATER 0)
        file(GLOB names RELATIVE "${ASSETS}/levels" "${ASSETS}/levels/Level_*.json")
        list(TRANSFORM names REPLACE "^Level_(.*)\\.json$" "\\1")
        file(READ "${ASSETS}/addressables.json" catalog)
        string(JSON keys LENGTH "${catalog}" keys)
        if(keys GREATER 0)
            math(EXPR last "${keys} - 1")
            foreach(position RANGE ${last})
                string(JSON key MEMBER "${catalog}" keys ${position})
                string(REGEX REPLACE "^Level_" "" key "${key}")
                list(APPEND names "${key}")
            endforeach()
        endif()
        list(SORT names COMPARE NATURAL)
        set(sample "")
        set(series "")
        foreach(name IN LISTS names)
            string(REGEX REPLACE "_[0-9]+$" "" of "${name}")
            if(NOT of STREQUAL series)
                set(series "${of}")
                set(position 0)
            endif()
            math(EXPR keep "${position} % ${SAMPLE}")
            if(keep EQUAL 0)
                list(APPEND sample "${name}")
            endif()
            math(EXPR position "${position} + 1")
        endforeach()
        list(JOIN sample "," sample)
        set(levels --levels "${sample}")
    endif()
    execute_process(
        COMMAND "${QUIMBLY}" autoplay ${levels} --data-dir "${WORK}/data"
            --report "${WORK}/report.jsonl"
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
    expect_in_order("${trace}" "${order}")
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
elseif(CASE STREQUAL "autoplay-output")
    # By default the timeline and the closing line on standard output and only the log lines
    # from Warning up on standard error; the log file keeps every line; --verbose prints all.
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1,JB_6 --data-dir "${WORK}/data"
            --log "${WORK}/log.txt"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "autoplay failed (${result}):\n${out}\n${err}")
    endif()
    file(READ "${WORK}/log.txt" log)
    foreach(expected "start-up: Vigent Initialized" "level in play: Level_JB_6" "PASS Level_LV_1"
            "autoplay: 2 passed, 0 failed")
        foreach(stream out log)
            string(FIND "${${stream}}" "${expected}" at)
            if(at EQUAL -1)
                message(FATAL_ERROR "'${expected}' is not in ${stream}:\n${${stream}}")
            endif()
        endforeach()
    endforeach()
    string(FIND "${log}" "[Log] Dorvish: Initialization completed" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the log file lacks the ordinary log lines:\n${log}")
    endif()
    foreach(stream out err)
        string(FIND "${${stream}}" "[Log]" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "an ordinary log line reached ${stream}:\n${${stream}}")
        endif()
        # The progress line shows on a terminal only.
        string(FIND "${${stream}}" "levels played" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "a progress line reached ${stream}, not a terminal:\n${${stream}}")
        endif()
    endforeach()
    string(REGEX MATCHALL "\\[(Warning|Error|Exception)\\][^\n]*" warnings "${err}")
    foreach(warning IN LISTS warnings)
        string(FIND "${log}" "${warning}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "'${warning}' went to standard error but not to the log file")
        endif()
    endforeach()
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1 --verbose
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "[Log] Dorvish: Initialization completed" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "--verbose printed no ordinary log line (${result}):\n${err}")
    endif()
    # On a terminal the progress line counts the levels, rewritten in place.
    execute_process(
        COMMAND script -qec "'${QUIMBLY}' autoplay --levels LV_1,JB_6" /dev/null
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    foreach(expected "\rautoplay: 0 of 2 levels played" "\rautoplay: 2 of 2 levels played"
            "autoplay: 2 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "no '${expected}' on the terminal (${result}):\n${out}\n${err}")
        endif()
    endforeach()
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1 --log "${WORK}/no/such/folder/log.txt"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "--log" at)
    if(result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "an unwritable log file gave no clear error (${result}):\n${err}")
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
    # The decision-level and trivia offers open on the way and the autoplayer plays both; each
    # has its own report line, with its mode, before the level it came up in.
    file(WRITE "${WORK}/remote.json" [=[{
        "animalLevels": "[{\"containerToPlay\":0,\"displayIndex\":2}]",
        "levelIndexToUnlock": 1,
        "triviaLevelDataString": "[{\"dataID\":\"Animals\",\"levelTargetToUnlock\":1,\"popupTargetLevel\":3}]"
    }]=])
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --levels LV_1,LV_2,LV_3,LV_20 --data-dir "${WORK}/data"
            --remote-config "${WORK}/remote.json" --report "${WORK}/report.jsonl"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    foreach(expected "decision level DecisionLevel_1: next" "trivia chapter Animals: next"
            "autoplay: 6 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "no \"${expected}\" (${result}):\n${out}\n${err}")
        endif()
    endforeach()
    file(STRINGS "${WORK}/report.jsonl" lines)
    set(modes "")
    foreach(line IN LISTS lines)
        string(JSON mode GET "${line}" mode)
        list(APPEND modes "${mode}")
    endforeach()
    if(NOT modes STREQUAL "main;decision;main;trivia;main;main")
        message(FATAL_ERROR "the report's modes are ${modes}:\n${lines}")
    endif()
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
            "next-level panel: Level_LV_518" "autoplay: 5 passed, 0 failed")
        string(FIND "${out}" "${expected}" at)
        if(NOT result EQUAL 0 OR at LESS_EQUAL after)
            message(FATAL_ERROR "no \"${expected}\" in order (${result}):\n${out}\n${err}")
        endif()
        set(after ${at})
    endforeach()
    # The level replaced under a move in progress leaves nothing released in use.
    string(FIND "${err}" "Missing object" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "a released object was used:\n${err}")
    endif()
elseif(CASE STREQUAL "tour")
    # Every visit from its own fresh install under the data folder; the report holds each
    # visit's levels with their modes.
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --tour --data-dir "${WORK}/data" --report "${WORK}/report.jsonl"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCH "tour: ([0-9]+) visits passed, 0 failed" closing "${out}")
    if(NOT result EQUAL 0 OR NOT closing)
        message(FATAL_ERROR "the tour failed (${result}):\n${out}\n${err}")
    endif()
    foreach(visit chapter decision trivia pre-event challenge cross-promotion left-or-right mission
            soft-update forced-update consent-region)
        string(FIND "${out}" "tour: visit ${visit} passed" at)
        if(at EQUAL -1 OR NOT IS_DIRECTORY "${WORK}/data/${visit}")
            message(FATAL_ERROR "the visit ${visit} did not pass in its own folder:\n${out}")
        endif()
    endforeach()
    foreach(expected "chapter 1 opened from its hub card" "decision level DecisionLevel_1: next"
            "decision card pressed in the special-levels hub"
            "trivia chapter list closed through" "trivia chapter Animals: next"
            "pre-event info panel closed through" "challenge started from its offer"
            "challenge info page closed through" "challenge complete: take the reward"
            "cross-promotion card: an image of 2 by 1" "cross-promotion card closed"
            "left-or-right card pressed in the special-levels hub" "left-or-right snapshot: next"
            "mission menu: close" "soft update popup: skip"
            "forced update popup: the boot stays held")
        string(FIND "${out}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the tour did not print '${expected}':\n${out}")
        endif()
    endforeach()
    file(READ "${WORK}/data/consent-region-log.txt" log)
    string(FIND "${log}" "Usercentrics: Showing first layer" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the consent platform did not ask in the consent region")
    endif()
    file(READ "${WORK}/report.jsonl" report)
    foreach(mode main chapter decision trivia challenge left-or-right mission)
        string(FIND "${report}" "\"mode\":\"${mode}\"" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the tour's report has no ${mode} level")
        endif()
    endforeach()
    # A visit that cannot run fails the tour, which names it and the reason.
    file(WRITE "${WORK}/blocked" "not a folder")
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --tour --data-dir "${WORK}/blocked"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${out}" "tour: FAILED chapter: cannot make the data folder ${WORK}/blocked/chapter" at)
    if(NOT result EQUAL 1 OR at EQUAL -1)
        message(FATAL_ERROR "a failed visit did not fail the tour with its reason (${result}):\n${out}")
    endif()
    execute_process(
        COMMAND "${QUIMBLY}" autoplay --visit nosuch --data-dir "${WORK}/data"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "--visit: no visit 'nosuch'" at)
    if(NOT result EQUAL 2 OR at EQUAL -1)
        message(FATAL_ERROR "an unknown visit gave no clear error (${result}):\n${err}")
    endif()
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
