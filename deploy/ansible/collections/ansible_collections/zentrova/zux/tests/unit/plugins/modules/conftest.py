# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# Runs a module of the collection in the test's process, as Ansible would on
# the managed host, with zux stood in for: the stand-in records how it was
# called and what its --from files held, and answers as the test says.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os

import pytest

from ansible.module_utils import basic
from ansible.module_utils.common import warnings
from ansible.module_utils.common.text.converters import to_bytes


class ModuleExit(Exception):
    """exit_json or fail_json, with what the module returned."""

    def __init__(self, result, failed):
        super(ModuleExit, self).__init__(result)
        self.result = result
        self.failed = failed


class FakeZux(object):
    """Answers every call with (rc, stdout, stderr); new_bytes, when given,
    are written to the file of -f as a saving zux would."""

    def __init__(self, rc=0, out='', err='', new_bytes=None):
        self.rc, self.out, self.err, self.new_bytes = rc, out, err, new_bytes
        self.calls = []

    def __call__(self, module, args, cwd=None, **kwargs):
        sources = {}
        for i, arg in enumerate(args):
            if arg == '--from':
                name = args[i + 1]
                with open(os.path.join(cwd or '.', name)) as f:
                    sources[name] = f.read()
        self.calls.append(dict(args=args[1:], cwd=cwd, sources=sources))
        if self.new_bytes is not None and '--dry-run' not in args:
            with open(args[args.index('-f') + 1], 'wb') as f:
                f.write(self.new_bytes)
        return self.rc, self.out, self.err


def set_reply(changes, written):
    return json.dumps(dict(file='ZENTROVA.INI', changes=changes, written=written))


@pytest.fixture
def run_module(monkeypatch, tmp_path):
    """run_module(main, args, zux, check_mode=False, diff=False) -> ModuleExit"""
    executable = tmp_path / 'zux'
    executable.write_text('#!/bin/sh\nexit 99\n')
    executable.chmod(0o755)
    module_tmp = tmp_path / 'module-tmp'
    module_tmp.mkdir()

    # The warnings as Ansible would return them.
    monkeypatch.setattr(warnings, '_global_warnings', [])

    def exit_json(self, **result):
        raise ModuleExit(dict(result, warnings=list(warnings.get_warning_messages())), False)

    def fail_json(self, msg, **result):
        raise ModuleExit(dict(result, msg=msg, warnings=list(warnings.get_warning_messages())), True)

    monkeypatch.setattr(basic.AnsibleModule, 'exit_json', exit_json)
    monkeypatch.setattr(basic.AnsibleModule, 'fail_json', fail_json)

    def run(main, args, zux, check_mode=False, diff=False):
        def run_command(self, args, **kwargs):
            return zux(self, args, **kwargs)

        monkeypatch.setattr(basic.AnsibleModule, 'run_command', run_command)
        full = dict(args, executable=str(executable), _ansible_check_mode=check_mode,
                    _ansible_diff=diff, _ansible_tmpdir=str(module_tmp),
                    _ansible_remote_tmp=str(module_tmp))
        monkeypatch.setattr(basic, '_ANSIBLE_ARGS', to_bytes(json.dumps({'ANSIBLE_MODULE_ARGS': full})))
        with pytest.raises(ModuleExit) as e:
            main()
        return e.value

    return run
