# Runs one fuzzer for a smoke period on a fresh copy of its seed corpus.
# -DFUZZER=<program> -DSEEDS=<seed folder> -DSCRATCH=<work folder> -DSECONDS=<n> [-DDICTIONARY=]
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/corpus ${SCRATCH}/artifacts)
file(COPY ${SEEDS}/ DESTINATION ${SCRATCH}/corpus)

set(options -max_total_time=${SECONDS} -max_len=4096 -timeout=10 -rss_limit_mb=2048
            -artifact_prefix=${SCRATCH}/artifacts/ -print_final_stats=1)
if(DICTIONARY AND EXISTS ${DICTIONARY})
  list(APPEND options -dict=${DICTIONARY})
endif()

execute_process(COMMAND ${FUZZER} ${options} ${SCRATCH}/corpus RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${SCRATCH}/artifacts")
endif()
