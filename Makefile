# The two commands: `make run` and `make test`. Both install what is missing
# (Debian packages, through scripts/install-deps.sh) and build first, in the
# same build folder, in either order.
#
# `make run` installs only what building and running the programs needs
# (install-deps.sh --run) and builds only `mirvane` and `mirvane-window`; it
# leaves the folder's choice of the tests (MIRVANE_TESTS) as it is.
#
# `make test` installs everything, builds everything with the tests
# (MIRVANE_TESTS=ON) and runs the whole suite three ways: under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), a short
# fuzzing run of each reader (build-fuzz, FUZZ_SECONDS each), and the plain
# build last.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Each test carries its own environment (the sanitizer options in
# build-asan), so `ctest` in a build folder runs it as this does.
CTEST = ctest --output-on-failure --no-tests=error -j $(JOBS)

# The C++ sources the house style (.clang-format) covers.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)
CLANG_FORMAT ?= clang-format-14

.PHONY: deps deps-run build programs run test test-sanitize test-fuzz format format-check clean

deps:
	bash scripts/install-deps.sh

deps-run:
	bash scripts/install-deps.sh --run

# Everything, the tests included.
build: deps
	cmake -S . -B $(BUILD) -G Ninja -DMIRVANE_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

# The two programs alone.
programs: deps-run
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS) --target mirvane mirvane-window

run: programs
	mkdir -p data
	./$(BUILD)/mirvane

test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DMIRVANE_SANITIZE=ON -DMIRVANE_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(CTEST)

test-fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

test: build test-sanitize test-fuzz
	cd $(BUILD) && $(CTEST)

format: deps
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_FILES)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
