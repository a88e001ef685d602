# PRESET is one of release, sanitize (address and undefined behaviour; a test stops at 2 GB of memory, so that an
# allocation without bound fails it instead of taking the machine) and threads (the thread sanitizer).
PRESET ?= release
JOBS ?= $(shell nproc)
# `make fuzz` runs each fuzz target this long, so many at once.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 3

SOURCES = $(shell find $(wildcard src tools tests bench fuzz) -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench fuzz tidy format check-format api packages configure clean

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

run: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target brasca brasca-content brasca-devserver
	@scripts/run-sample build/$(PRESET)/bin build/$(PRESET)/sample

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target bench

fuzz: packages
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) scripts/fuzz build/fuzz

tidy: configure
	@JOBS=$(JOBS) scripts/tidy build/$(PRESET)

format: packages
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 32 clang-format -i

# Also checks that the includes point one way, up the list of libraries, and that docs/api.md is what `make api` writes.
check-format: configure
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror
	@scripts/check-includes
	@cmake --build --preset $(PRESET) -j $(JOBS) --target brasca-api
	@written=$$(mktemp) && trap 'rm -f "$$written"' EXIT && build/$(PRESET)/bin/brasca-api --output "$$written" && \
		{ cmp -s "$$written" docs/api.md || { echo "docs/api.md is stale: run make api" >&2; exit 1; }; }

# The reference of everything that scripts can call, from the classes as the client binds them.
api: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target brasca-api
	build/$(PRESET)/bin/brasca-api --output docs/api.md

packages:
	@scripts/install-packages

configure: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)

clean:
	rm -rf build
