# Two entry points: `make run` builds and starts the program, `make test` builds
# and runs the whole test suite headless. Each installs the packages it needs
# first: `run` only those of building and running, `test` the test tools too.
BUILD ?= build
SAN_BUILD ?= build-san
CMAKE_FLAGS ?=
# Build jobs and test processes side by side, one per core by default.
JOBS ?= $(shell nproc)

.PHONY: setup setup-test build run test test-werror test-san test-fuzz bench bench-peers ci clean

setup:
	@bash tools/setup.sh

setup-test:
	@bash tools/setup.sh --test

# The first configuration leaves the tests out, so that `make run` needs none
# of their tools; `make test` turns them on in the same build.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(BUILD)/src/lumarro-sopa-de-letras

# The tests run side by side; none shares a file or a display.
test: setup-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD) --parallel $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# Warnings as errors (benchmarks included, so they keep compiling), then the
# suite again under AddressSanitizer and UBSan.
test-werror: setup-test
	cmake -S . -B build-werror -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMARRO_WERROR=ON -DLUMARRO_BENCH=ON
	cmake --build build-werror --parallel $(JOBS)

test-san: setup-test
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMARRO_SANITIZE=ON -DLUMARRO_BENCH=OFF
	cmake --build $(SAN_BUILD) --parallel $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SAN_BUILD) --output-on-failure --parallel $(JOBS)

# The libFuzzer target (clang, in build-fuzz), run for FUZZ_SECONDS on
# theme-file reading, decoding and preparation; fails on a crashing input.
FUZZ_SECONDS ?= 45
test-fuzz: setup-test
	bash tools/fuzz.sh $(FUZZ_SECONDS)

# Benchmarks are off in a plain build; this turns them on in $(BUILD).
bench: setup-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DLUMARRO_BENCH=ON
	cmake --build $(BUILD) --parallel $(JOBS)
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/lumarro-bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/lumarro-bench-import
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/lumarro-bench-window
	$(BUILD)/bench/lumarro-bench-gerar
	$(BUILD)/bench/lumarro-bench-booklet

# Our generator beside other word-search generators from npm, installed into
# the build tree; a benchmark, not a test. ROUNDS rounds (10 by default), every
# process pinned to the cores PEER_CORES; the table also goes to
# $(BUILD)/bench-peers.json.
ROUNDS ?= 10
PEER_CORES ?= 0,1
bench-peers: setup-test $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DLUMARRO_BENCH=ON
	cmake --build $(BUILD) --parallel $(JOBS) --target lumarro-peer-runner
	bash bench/peers/run.sh $(BUILD) $(ROUNDS) $(PEER_CORES)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-werror build-fuzz
