# What a team changes to ship its own game. The defaults suit the sample on a developer's machine.

set(BRASCA_PLATFORM android CACHE STRING "The platform word: selects paths, packages and the configuration document")
set_property(CACHE BRASCA_PLATFORM PROPERTY STRINGS android ios windows osx webgl)

set(BRASCA_DECOMPRESS_LIMIT 268435456 CACHE STRING "The most bytes that one gzip stream in memory may expand to")

set(BRASCA_PACK_SEED brasca-development CACHE STRING "The text from which the key that scrambles the pack set is made")
