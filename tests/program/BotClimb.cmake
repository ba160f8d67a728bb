# The program as a player starts it: on a fresh store the bot climbs to timeline 2 within 30
# battles by taps alone, and --screen finds its way, or names the lock that bars it.
#   cmake -DGORRAN=<program> -DWORK_DIR=... [-DMIN_SPEED=N] -P BotClimb.cmake
# MIN_SPEED: the times real time the run must keep at least (0, the default: any).
foreach(var GORRAN WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BotClimb.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(fail what)
  message(FATAL_ERROR "${what}\n--- stdout\n${out}\n--- stderr\n${err}")
endfunction()

# A fresh store: every entry but the battle is locked.
execute_process(COMMAND ${GORRAN} play --headless --screen upgrades --prefs ${WORK_DIR}/fresh.sqlite3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "--screen upgrades: the Upgrades entry is locked \\(UpgradesLock\\)")
  fail("--screen upgrades on a fresh store should stop at the lock (exit ${rc})")
endif()
execute_process(COMMAND ${GORRAN} play --headless --screen nowhere --prefs ${WORK_DIR}/fresh.sqlite3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "no screen 'nowhere' \\(one of upgrades, evolution, ")
  fail("--screen nowhere should name the screens there are (exit ${rc})")
endif()

execute_process(COMMAND ${GORRAN} play --headless --battles 30 --prefs ${WORK_DIR}/climb.sqlite3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("the 30-battle run failed (exit ${rc})")
endif()
if(NOT out MATCHES "\ntravel · timeline 2 stage 1\n")
  fail("the bot did not travel to timeline 2 in 30 battles")
endif()
foreach(line "upgrades · food ×[0-9]+ · base ×[0-9]+ · [0-9]+ coins spent" "evolve · timeline 1 stage 6"
             "rating prompt · closed" "quest · daily 1/5 claimed · [0-9]+ gems" "\nbattle 30 · "
             "\ncards · pulled 10 · [0-9]+ rare · upgraded [0-9]+\n"
             "\nzombie rush · difficulty 1 · (won · [0-9]+|lost · 0|given up · 0) gems\n")
  if(NOT out MATCHES "${line}")
    fail("the run printed no line like \"${line}\"")
  endif()
endforeach()
if(NOT err STREQUAL "")
  fail("the run wrote to stderr")
endif()
# The speed: a line "simulated S s in W s of wall time (Nx)".
if(NOT out MATCHES "simulated [0-9]+ s in [0-9.]+ s of wall time \\(([0-9]+)x\\)\n*$")
  fail("the run's last line gave no speed")
endif()
message(STATUS "30 battles at ${CMAKE_MATCH_1}x real time")
if(NOT DEFINED MIN_SPEED)
  set(MIN_SPEED 0)
endif()
if(CMAKE_MATCH_1 LESS MIN_SPEED)
  fail("the 30-battle run kept ${CMAKE_MATCH_1}x real time, below ${MIN_SPEED}x")
endif()

# With the store of the climb (played, timeline 2), the routes get there.
# The card detail opens one of the bot's pulls.
foreach(screen upgrades evolution chart unit-detail cards card-detail summoning dungeons dungeon-detail shop settings
               rate spin)
  execute_process(COMMAND ${GORRAN} play --headless --screen ${screen} --prefs ${WORK_DIR}/climb.sqlite3
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "screen · ${screen}\n")
    fail("--screen ${screen} did not get there (exit ${rc})")
  endif()
endforeach()
# The climb's runs spent the keys, unless the day turned since and refilled them.
execute_process(COMMAND ${GORRAN} play --headless --screen zombie-rush --screenshot ${WORK_DIR}/zombie-rush.png
                        --prefs ${WORK_DIR}/climb.sqlite3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  if(NOT EXISTS ${WORK_DIR}/zombie-rush.png)
    fail("--screen zombie-rush --screenshot wrote no picture")
  endif()
elseif(NOT err MATCHES "--screen zombie-rush: the Enter button is locked \\(NoKey\\)")
  fail("--screen zombie-rush neither got there nor named the missing key (exit ${rc})")
endif()
