# The installed program needs nothing of the source tree: installed into a fresh prefix it plays
# a battle on the content installed with it, takes another content folder when told to, and
# stops with a clear error and exit 1 when told to use a folder without content.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DWINDOW=1] -P InstallTest.cmake
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstallTest.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(REAL_PATH ${WORK_DIR} work)
set(prefix ${work}/prefix)
set(installed ${prefix}/share/gorran/content)

# Stops the test with `what` and the last run's output.
function(fail what)
  message(FATAL_ERROR "${what}\n--- stdout\n${out}\n--- stderr\n${err}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (exit ${rc})")
endif()
foreach(file bin/gorran share/gorran/content/resources/Timeline/Timeline1)
  if(NOT EXISTS ${prefix}/${file})
    fail("the install lacks ${file}")
  endif()
endforeach()

# The default content is the installed copy, and a whole battle plays on it.
execute_process(COMMAND ${prefix}/bin/gorran play --headless --autopilot --battles 1 --verbose
                        --prefs ${work}/default.sqlite3
                WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("the installed gorran failed (exit ${rc})")
endif()
string(FIND "${err}" "Content from ${installed}\n" at)
if(at EQUAL -1)
  fail("the installed gorran did not read ${installed}")
endif()
string(FIND "${err}${out}" "${SOURCE_DIR}/content" at)
if(NOT at EQUAL -1)
  fail("the installed gorran names the source tree's content")
endif()
if(NOT out MATCHES "battle 1 · [^\n]* (won|lost) in ")
  fail("no battle was played")
endif()

# --content takes another folder, relative to where the program runs.
file(COPY ${installed}/ DESTINATION ${work}/elsewhere)
execute_process(COMMAND ${prefix}/bin/gorran play --headless --autopilot --frames 2 --verbose
                        --prefs ${work}/elsewhere.sqlite3 --content elsewhere
                WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("gorran --content elsewhere failed (exit ${rc})")
endif()
string(FIND "${err}" "Content from ${work}/elsewhere\n" at)
if(at EQUAL -1)
  fail("gorran --content elsewhere did not read ${work}/elsewhere")
endif()

# A build with the window front-end installs a program that has it: it draws a frame of the
# installed content, with no display needed.
if(WINDOW)
  execute_process(COMMAND ${prefix}/bin/gorran play --screenshot ${work}/frame.png --frames 5
                          --prefs ${work}/frame.sqlite3
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${work}/frame.png)
    fail("the installed gorran drew no frame (exit ${rc})")
  endif()
endif()

# A folder without resources/ is refused before anything starts.
file(MAKE_DIRECTORY ${work}/empty)
foreach(folder ${work}/nowhere ${work}/empty)
  execute_process(COMMAND ${prefix}/bin/gorran play --headless --autopilot --battles 1
                          --prefs ${work}/refused.sqlite3 --content ${folder}
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    fail("gorran --content ${folder} exited ${rc}, not 1")
  endif()
  if(NOT err STREQUAL "gorran: --content ${folder}: no content there (${folder}/resources is not a folder)\n")
    fail("gorran --content ${folder} gave no clear error")
  endif()
  if(EXISTS ${work}/refused.sqlite3)
    fail("gorran --content ${folder} opened the preference store before refusing")
  endif()
endforeach()
