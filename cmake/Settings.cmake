# What a team changes to ship its own game. The defaults suit the sample on a developer's machine.

set(BRASCA_PLATFORM android CACHE STRING "The platform word: selects paths, packages and the configuration document")
set_property(CACHE BRASCA_PLATFORM PROPERTY STRINGS android ios windows osx webgl)

set(BRASCA_DECOMPRESS_LIMIT 268435456 CACHE STRING "The most bytes that one gzip stream in memory may expand to")
set(BRASCA_FRAME_LIMIT 16777216 CACHE STRING "The most bytes that one message from the game server may have")

set(BRASCA_PACK_SEED brasca-development CACHE STRING "The text from which the key that scrambles the pack set is made")

set(BRASCA_CONFIG_SERVER http://127.0.0.1:8780 CACHE STRING "The configuration server, unless --config-server names one")
set(BRASCA_SHEET_SERVER http://127.0.0.1:8780 CACHE STRING "Where the dev edition fetches its Chinese game sheets")
set(BRASCA_STRESS_SERVER 127.0.0.1 CACHE STRING "The host that the socket stress tool of test scenes connects to")
set(BRASCA_SIGN_KEY DevelopmentKey00 CACHE STRING "The key that signs the scripts' requests: 16 letters and digits")
set(BRASCA_APP_ID wx0000000000000000 CACHE STRING "The WeChat application id, which start-up and login also send")
set(BRASCA_WEIBO_APP_ID 0000000000 CACHE STRING "The Weibo application id")
set(BRASCA_QQ_APP_ID 000000000 CACHE STRING "The QQ application id")
set(BRASCA_APPLE_TEAM_ID 0000000000 CACHE STRING "The Apple developer team id")
