# Thawline: `make run` opens the game, `make test` builds and runs every test.
.PHONY: run test bench fuzz lint format clean deps playthrough

JOBS ?= $(shell nproc)
# Seconds of each fuzz program's run in `make fuzz`.
FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

run: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target thawline
	@ln -sfn release/app/thawline build/thawline
	@build/thawline

test: deps
	@scripts/format-check
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ln -sfn debug/app/thawline build/thawline
	@cd build/debug && ctest --output-on-failure -j $(JOBS)
	@scripts/smoke-run build/debug/app/thawline
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
	@cd build/fuzz && ctest --output-on-failure -j $(JOBS)

# The scripted playthrough of the tutorials in the offscreen window, with a picture of the screen at
# each tutorial step in the folder it prints.
playthrough: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS) --target thawline
	@scripts/playthrough build/debug/app/thawline

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/run-benchmarks build/release/bench

# Every loader of outside text under libFuzzer for FUZZ_SECONDS each; new inputs join the corpus
# in tests/fuzz/corpus/<program>/, a failing one is kept in build/fuzz/tests/fuzz/findings/.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
	@for program in build/fuzz/tests/fuzz/fuzz_*; do \
	    [ -x "$$program" ] || continue; \
	    scripts/fuzz-run "$$program" "tests/fuzz/corpus/$${program##*/fuzz_}" $(FUZZ_SECONDS) || exit 1; \
	done

# clang-tidy (.clang-tidy: naming and a few bug-prone checks) over the C++ files changed since the
# branch left main, or over FILES="engine/core/App.cpp game/board/Board.h ...".
lint: deps
	@cmake --preset debug >/dev/null
	@JOBS=$(JOBS) scripts/lint $(FILES)

# Rewrites the C++ files that differ from .clang-format (the check `make test` runs first).
format: deps
	@scripts/format-check --fix

clean:
	rm -rf build
